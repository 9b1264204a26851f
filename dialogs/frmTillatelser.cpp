/*
 * Lists the stored site permission answers, one row each, and lets the user forget chosen ones.
 * The constructor paints the fade, sets the help topic, builds the controls and then fills the
 * list; placeControls has to come before fill because fill writes into the store that
 * placeControls creates. A click on the forget button hands each selected row's site and kind to
 * SitePermissions::forget, then refills from storage, so the list afterwards shows what storage
 * holds.
 */
#include "dialogs/frmTillatelser.h"

#include "dialogs/HtmlHelp.h"
#include "dialogs/PageSettingDialog.h"

namespace vindel {

using namespace formkit;
namespace {

constexpr ClientSize kClient{416, 354};
constexpr FormPlace kPage{7, 10, 400, 300};
constexpr FormPlace kList{20, 62, 360, 186};
constexpr FormPlace kEmpty{24, 140, 352, 16};
constexpr FormPlace kGlem{19, 256, 150, 31};
constexpr FormPlace kLukk{340, 316, 68, 33};

const PageLayout kLayout{
    {{"", {12, 11, 48, 48}}},
    {"Tillatelser for nettsteder", 63, 23},
    {},
    {},
};

// Gives both command buttons the same skinned look and the form's font before they are placed.
void button(controls::wvCommand& command, const char* caption) {
  command.setStyle(10);
  command.setSoftStyle(true);
  command.setCaption(caption);
  useFormFont(command);
}

}  // namespace

frmTillatelser::frmTillatelser(Settings settings)
    : SkinDialog("Tillatelser for nettsteder", kClient), permissions_(std::move(settings)) {
  paintWindowFade(wvShadeForm1_, kFormFade);
  setHelpTopic(help::kOptions);
  placeControls();
  form_.show_all();
  fill();
}

void frmTillatelser::placeControls() {
  styleSettingsPage(page_);
  content_.build(page_, kLayout);
  form_.place(page_, kPage.x, kPage.y, kPage.width, kPage.height);

  // The store is created and set on the view before the columns are added; the kind column gets no
  // view column, so it stays hidden and only carries the value that forget needs.
  store_ = Gtk::ListStore::create(columns_);
  list_.set_model(store_);
  list_.append_column("Nettsted", columns_.site);
  list_.append_column("Tillatelse", columns_.what);
  list_.append_column("Svar", columns_.answer);
  list_.get_selection()->set_mode(Gtk::SELECTION_MULTIPLE);
  // The forget button is enabled only while at least one row is selected.
  list_.get_selection()->signal_changed().connect(
      [this] { cmdGlem_.setEnabled(list_.get_selection()->count_selected_rows() > 0); });
  scroller_.set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
  scroller_.set_shadow_type(Gtk::SHADOW_IN);
  scroller_.add(list_);
  page_.place(scroller_, kList.x, kList.y, kList.width, kList.height);
  styleLabel(empty_, "Du har ikke gitt eller nektet noe nettsted noen tillatelse.",
             {formFont(), 0x000000});
  page_.place(empty_, kEmpty.x, kEmpty.y, kEmpty.width, kEmpty.height);

  button(cmdGlem_, "&Glem valgte svar");
  cmdGlem_.signal_click().connect(sigc::mem_fun(*this, &frmTillatelser::on_cmdGlem_click));
  page_.place(cmdGlem_, kGlem.x, kGlem.y, kGlem.width, kGlem.height);
  button(cmdLukk_, "&Lukk");
  cmdLukk_.signal_click().connect([this] { closeDialog(); });
  cmdLukk_.setCancel(true);
  form_.place(cmdLukk_, kLukk.x, kLukk.y, kLukk.width, kLukk.height);
}

void frmTillatelser::fill() {
  store_->clear();
  // The answers are read once, so the visibility choices below agree with the rows just added.
  const auto answers = permissions_.all();
  for (const SiteAnswer& answer : answers) {
    auto row = *store_->append();
    row[columns_.site] = answer.site;
    row[columns_.what] = permissionKind(answer.kind).label;
    row[columns_.answer] = answer.allowed ? "Tillatt" : "Avslått";
    row[columns_.kind] = answer.kind;
  }
  // With no answers the list is hidden and the label shown instead; the label lies inside the
  // list's area on the page.
  scroller_.set_visible(!answers.empty());
  empty_.set_visible(answers.empty());
  // A refill leaves nothing to forget yet, so the button starts disabled.
  cmdGlem_.setEnabled(false);
}

std::vector<std::array<std::string, 3>> frmTillatelser::rows() const {
  std::vector<std::array<std::string, 3>> shown;
  for (const auto& row : store_->children())
    shown.push_back({Glib::ustring(row[columns_.site]), Glib::ustring(row[columns_.what]),
                     Glib::ustring(row[columns_.answer])});
  return shown;
}

void frmTillatelser::on_cmdGlem_click() {
  // The selected paths are collected before any answer is forgotten, and the store is not changed
  // inside the loop, so each path still points at its own row.
  for (const Gtk::TreeModel::Path& path : list_.get_selection()->get_selected_rows()) {
    const auto row = *store_->get_iter(path);
    if (const StoreResult forgotten = permissions_.forget(Glib::ustring(row[columns_.site]),
                                                          Glib::ustring(row[columns_.kind]));
        !forgotten) {
      // At the first failure the remaining selected answers are left as they are and the failure
      // is reported once; the list is refilled either way.
      reportStoreFailure(forgotten);
      break;
    }
  }
  fill();
}

}  // namespace vindel
