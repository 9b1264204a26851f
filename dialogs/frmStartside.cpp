/*
 * Sets up the start-page dialog by handing PageSettingDialog one fixed set of texts, icon, help
 * topic, stored keys and layout, and adds no behaviour beyond that constructor.
 */
#include "dialogs/frmStartside.h"

#include "dialogs/HtmlHelp.h"

namespace vindel {

using namespace formkit;
namespace {

const PageDialogTexts kStartside{
    "Endre startside",   "Skriv inn startside",
    "Forrige startside", "Er du sikker på at du vil endre startside?",
    "Startside",         "\\Res\\Home.png",
    help::kStartPage,    {keys::kStartside, keys::kStartsideDato, "Ingen startside fra før", false},
    {-3, -1, 398, 35},   35,
};

}  // namespace

frmStartside::frmStartside(Settings settings)
    : PageSettingDialog(kStartside, std::move(settings)) {}

}  // namespace vindel
