/*
 * Adds import and export of bookmark files to the favourites editor's right-click menu, behind a
 * separator. Each command gets a path from velgFil, which uses a chooser installed by tests when
 * one is set and otherwise runs a modal GTK file dialog. Import reads the file, merges its new
 * rows into the editor's list through hentInnBokmerker and leggTilFlere, and then reports; export
 * writes the list's rows and reports. The export item is enabled, on each showing of the menu,
 * only while the list has rows.
 */
#include "favourites/BookmarkTransfer.h"

#include <glibmm/miscutils.h>
#include <gtkmm/filechooserdialog.h>
#include <gtkmm/menu.h>

#include "dialogs/frmMelding.h"
#include "favourites/core/BookmarkHtml.h"
#include "favourites/core/FavouritesMenu.h"
#include "favourites/frmFavoritter.h"

namespace vindel {
namespace {

constexpr char kMnuImporter[] = "&Importer favoritter...";
constexpr char kMnuEksporter[] = "E&ksporter favoritter...";
constexpr char kFilter[] = "Bokmerkefiler (*.html, *.htm)";
constexpr char kAlleFiler[] = "Alle filer";
constexpr char kForeslaattNavn[] = "Favoritter.html";

// The program's message dialog: icon 4 information, 2 warning, 0 error.
constexpr int kInformasjon = 4, kAdvarsel = 2, kFeil = 0;

// A function-local static, so a chooser set by tests stays in force for every later call until an
// empty function is set again.
Filvelger& velger() {
  static Filvelger v;
  return v;
}

Glib::RefPtr<Gtk::FileFilter> bokmerkefilter() {
  auto filter = Gtk::FileFilter::create();
  filter->set_name(kFilter);
  // Each case variant is listed, because GTK pattern matching is case-sensitive.
  for (const char* pattern : {"*.html", "*.htm", "*.HTML", "*.HTM", "*.Html", "*.Htm"})
    filter->add_pattern(pattern);
  return filter;
}

std::optional<std::string> velgFil(const Filvalg& valg, Gtk::Window& eier) {
  if (velger()) return velger()(valg);
  Gtk::FileChooserDialog chooser(
      valg.tittel, valg.lagre ? Gtk::FILE_CHOOSER_ACTION_SAVE : Gtk::FILE_CHOOSER_ACTION_OPEN);
  chooser.set_transient_for(eier);
  chooser.add_button("_Avbryt", Gtk::RESPONSE_CANCEL);
  chooser.add_button(valg.lagre ? "_Lagre" : "_Åpne", Gtk::RESPONSE_ACCEPT);
  chooser.set_default_response(Gtk::RESPONSE_ACCEPT);
  chooser.add_filter(bokmerkefilter());
  // Saving suggests Favoritter.html in the home folder and confirms before overwriting. Opening
  // adds an all-files filter, so a file with another extension can still be picked.
  if (valg.lagre) {
    chooser.set_do_overwrite_confirmation(true);
    chooser.set_current_folder(Glib::get_home_dir());
    chooser.set_current_name(kForeslaattNavn);
  } else {
    auto alle = Gtk::FileFilter::create();
    alle->set_name(kAlleFiler);
    alle->add_pattern("*");
    chooser.add_filter(alle);
  }
  // Cancelling or closing the dialog gives nothing, and so does an empty file name.
  if (chooser.run() != Gtk::RESPONSE_ACCEPT) return std::nullopt;
  const std::string path = chooser.get_filename();
  if (path.empty()) return std::nullopt;
  return path;
}

Gtk::MenuItem* menypunkt(const char* tekst) {
  return Gtk::manage(new Gtk::MenuItem(mnemonicEtikett(tekst), true));
}

}  // namespace

void setBookmarkFileChooserForTesting(Filvelger v) { velger() = std::move(v); }

BookmarkTransfer::BookmarkTransfer(frmFavoritter& editor)
    : editor_(editor),
      mnuStrek_(Gtk::manage(new Gtk::SeparatorMenuItem())),
      mnuImporter_(menypunkt(kMnuImporter)),
      mnuEksporter_(menypunkt(kMnuEksporter)) {
  Gtk::Menu& meny = editor_.mnuHoyre();
  // The separator is cast so that the initializer list has a single element type.
  for (Gtk::MenuItem* item : {static_cast<Gtk::MenuItem*>(mnuStrek_), mnuImporter_, mnuEksporter_})
    meny.append(*item);
  mnuImporter_->signal_activate().connect(sigc::mem_fun(*this, &BookmarkTransfer::importer));
  mnuEksporter_->signal_activate().connect(sigc::mem_fun(*this, &BookmarkTransfer::eksporter));
  // Enablement is refreshed each time the menu shows, since the list can change between openings.
  meny.signal_show().connect(sigc::mem_fun(*this, &BookmarkTransfer::on_mnuHoyre_show));
}

void BookmarkTransfer::on_mnuHoyre_show() {
  // An empty list has nothing to export.
  mnuEksporter_->set_sensitive(!editor_.modell().empty());
}

void BookmarkTransfer::importer() {
  const auto path = velgFil({false, kImporterOverskrift}, editor_);
  if (!path) return;
  LestBokmerkefil fil = lesBokmerkefil(*path);
  // A file that is not a bookmark file gets a warning icon; any other read failure gets an error
  // icon.
  if (fil.feil) {
    VisMelding(fil.feil, kImporterOverskrift, kFavorittTittel, 0,
               fil.feil == kIkkeBokmerkefil ? kAdvarsel : kFeil);
    return;
  }
  Innhenting inn = hentInnBokmerker(editor_.modell().rader(), fil.bokmerker);
  // The summary is built before inn.nye is moved out, so it still counts the new rows.
  const std::string tekst = oppsummering(inn);
  // A failed write is reported by the editor as after any change; the
  // summary then tells what the list holds.
  if (!inn.nye.empty()) editor_.leggTilFlere(std::move(inn.nye), editor_);
  VisMelding(tekst, kImporterOverskrift, kFavorittTittel, 0, kInformasjon);
}

void BookmarkTransfer::eksporter() {
  const auto path = velgFil({true, kEksporterOverskrift}, editor_);
  if (!path) return;
  const FavorittListe& rader = editor_.modell().rader();
  const SkrivResultat result = eksporterBokmerkefil(*path, rader);
  // On failure the writer's own message is shown. On success the summary is based on the number of
  // rows in the list.
  if (!result.ok()) {
    VisMelding(result.melding, kEksporterOverskrift, kFavorittTittel, 0, kFeil);
    return;
  }
  VisMelding(eksportOppsummering(rader.size()), kEksporterOverskrift, kFavorittTittel, 0,
             kInformasjon);
}

}  // namespace vindel
