#include "dialogs/frmSokeside.h"

#include "dialogs/HtmlHelp.h"

namespace vindel {

using namespace formkit;
namespace {

// This dialog has always stored the date before the address.
const PageDialogTexts kSokeside{
    "Endre søkeside",   "Skriv inn søkeside",
    "Forrige søkeside", "Er du sikker på at du vil endre søkeside?",
    "Søkeside",         "\\Res\\Search.png",
    help::kSearchPage,  {keys::kSokeside, keys::kSokesideDato, "Ingen søkeside fra før", true},
    {-8, 0, 406, 35},   36,
};

}  // namespace

frmSokeside::frmSokeside(Settings settings) : PageSettingDialog(kSokeside, std::move(settings)) {}

}  // namespace vindel
