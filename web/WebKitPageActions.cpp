/*
 * Carries out page commands for the engine's views: saving as MHTML, printing, page setup, a
 * PDF-based print preview, a properties window, the inspector and downloads. Page setup and print
 * settings live in two file-level objects shared by print, pageSetup and printPreview. Each
 * download gets a tracker when the context reports it; the tracker asks for a destination, has the
 * engine write to a temporary file beside it, feeds a download window, and renames the file on
 * success or removes it on failure. onFinished frees the tracker.
 */
#include "web/WebKitPageActions.h"

#include <glibmm/fileutils.h>
#include <glibmm/main.h>
#include <glibmm/miscutils.h>
#include <gtkmm/filechooserdialog.h>
#include <gtkmm/window.h>
#include <sys/stat.h>

#include <cstdio>

#include "common/core/Settings.h"
#include "web/WebKitView.h"
#include "web/frmDownload.h"
#include "web/frmEgenskaper.h"
#include "web/frmForhandsvisning.h"

namespace vindel::pageactions {
namespace {

// Owned references; null until the first page setup or successful print.
GtkPageSetup* g_pageSetup = nullptr;  // kept between page setups and prints
GtkPrintSettings* g_printSettings = nullptr;

bool exists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

// Replaces characters a file name cannot hold and names that would mean a folder or nothing; e.g.
// "a/b" becomes "a_b" and "" becomes "side".
std::string safeFileName(std::string title) {
  for (char& c : title)
    if (c == '/' || c == '\0') c = '_';
  if (title.empty() || title == "." || title == "..") title = "side";
  return title;
}

GtkWindow* gtkWindow(Gtk::Window* w) { return w ? w->gobj() : nullptr; }

bool isFolder(const std::string& path) {
  return !path.empty() && Glib::file_test(path, Glib::FILE_TEST_IS_DIR);
}

// Stored so the next save dialog opens where the user last saved.
void rememberFolderOf(const std::string& file) {
  Settings().write(keys::kLagreMappe, Glib::path_get_dirname(file));
}

// The browser window a view sits in, if any.
Gtk::Window* windowOf(WebKitWebView* view) {
  GtkWidget* top = view ? gtk_widget_get_toplevel(GTK_WIDGET(view)) : nullptr;
  return top && GTK_IS_WINDOW(top) ? Glib::wrap(GTK_WINDOW(top)) : nullptr;
}

}  // namespace

std::string startFolder() {
  // The last save folder when it still exists, else the Downloads folder, else the home folder.
  if (auto last = Settings().text(keys::kLagreMappe); last && isFolder(*last)) return *last;
  const std::string downloads = Glib::get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  return isFolder(downloads) ? downloads : Glib::get_home_dir();
}

bool saveAs(WebKitWebView* view, Gtk::Window* parent) {
  Gtk::FileChooserDialog chooser("Lagre side som", Gtk::FILE_CHOOSER_ACTION_SAVE);
  if (parent) chooser.set_transient_for(*parent);
  chooser.add_button("_Avbryt", Gtk::RESPONSE_CANCEL);
  chooser.add_button("_Lagre", Gtk::RESPONSE_ACCEPT);
  chooser.set_do_overwrite_confirmation(true);
  chooser.set_current_folder(startFolder());
  const gchar* title = webkit_web_view_get_title(view);
  // The page title with .mhtml, matching the save mode used below.
  chooser.set_current_name(safeFileName(title ? title : "") + ".mhtml");
  auto filter = Gtk::FileFilter::create();
  filter->set_name("Nettarkiv (*.mhtml)");
  filter->add_pattern("*.mhtml");
  chooser.add_filter(filter);
  if (chooser.run() != Gtk::RESPONSE_ACCEPT) return true;  // cancel is no failure
  auto file = chooser.get_file();
  rememberFolderOf(file->get_path());
  // Keeps the view alive until the asynchronous save ends; the callback releases it.
  g_object_ref(view);
  webkit_web_view_save_to_file(
      view, file->gobj(), WEBKIT_SAVE_MODE_MHTML, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer) {
        GError* error = nullptr;
        if (!webkit_web_view_save_to_file_finish(WEBKIT_WEB_VIEW(source), result, &error)) {
          // A failed save is only logged; the caller has already been given true.
          g_warning("Kunne ikke lagre siden: %s", error ? error->message : "");
          g_clear_error(&error);
        }
        g_object_unref(source);
      },
      nullptr);
  return true;
}

bool print(WebKitWebView* view, Gtk::Window* parent) {
  WebKitPrintOperation* op = webkit_print_operation_new(view);
  if (g_pageSetup) webkit_print_operation_set_page_setup(op, g_pageSetup);
  if (g_printSettings) webkit_print_operation_set_print_settings(op, g_printSettings);
  auto response = webkit_print_operation_run_dialog(op, gtkWindow(parent));
  // Only a print, not a cancel, replaces the stored settings; they are referenced because op is
  // released below.
  if (response == WEBKIT_PRINT_OPERATION_RESPONSE_PRINT) {
    if (g_printSettings) g_object_unref(g_printSettings);
    g_printSettings = webkit_print_operation_get_print_settings(op);
    g_object_ref(g_printSettings);
  }
  g_object_unref(op);
  return true;
}

bool pageSetup(Gtk::Window* parent) {
  // The page setup dialog needs a settings object, so one is made on first use and shared with
  // later prints.
  if (!g_printSettings) g_printSettings = gtk_print_settings_new();
  GtkPageSetup* setup =
      gtk_print_run_page_setup_dialog(gtkWindow(parent), g_pageSetup, g_printSettings);
  // Null means the user cancelled; the previous page setup stays.
  if (!setup) return false;
  if (g_pageSetup) g_object_unref(g_pageSetup);
  g_pageSetup = setup;
  return true;
}

bool printPreview(WebKitWebView* view, Gtk::Window* parent, std::string& error,
                  std::unique_ptr<WebViewPort> previewView) {
  // The engine offers no preview of its own: the page is printed to a PDF
  // file, which a window of ours shows.
  std::string folder = Glib::build_filename(Glib::get_user_cache_dir(), "vindel");
  g_mkdir_with_parents(folder.c_str(), 0700);
  std::string pdf = Glib::build_filename(folder, "forhandsvisning.pdf");
  // An old preview is removed so the existence check below reflects only this run.
  std::remove(pdf.c_str());
  GtkPrintSettings* settings = gtk_print_settings_new();
  // Sends the print to GTK's file printer as PDF at the cache path, with no dialog shown.
  gtk_print_settings_set_printer(settings, "Print to File");
  gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
  gchar* uri = g_filename_to_uri(pdf.c_str(), nullptr, nullptr);
  gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
  g_free(uri);

  WebKitPrintOperation* op = webkit_print_operation_new(view);
  webkit_print_operation_set_print_settings(op, settings);
  if (g_pageSetup) webkit_print_operation_set_page_setup(op, g_pageSetup);
  g_object_unref(settings);

  // Lives on this stack frame; both handlers write to it and are disconnected before it goes out
  // of scope.
  struct State {
    bool done = false;
    std::string error;
  } state;
  g_signal_connect(op, "finished", G_CALLBACK(+[](WebKitPrintOperation*, gpointer s) {
                     static_cast<State*>(s)->done = true;
                   }),
                   &state);
  g_signal_connect(op, "failed", G_CALLBACK(+[](WebKitPrintOperation*, GError* e, gpointer s) {
                     static_cast<State*>(s)->error = e ? e->message : "Utskriften mislyktes.";
                   }),
                   &state);
  webkit_print_operation_print(op);
  auto context = Glib::MainContext::get_default();
  const gint64 deadline = g_get_monotonic_time() + 30 * G_USEC_PER_SEC;
  while (!state.done && g_get_monotonic_time() < deadline) context->iteration(true);
  g_signal_handlers_disconnect_by_data(op, &state);
  g_object_unref(op);

  // An error from failed takes precedence, since finished alone does not mean success.
  if (!state.error.empty()) {
    error = state.error;
    return false;
  }
  if (!state.done || !exists(pdf)) {
    error = "Forhåndsvisningen kunne ikke lages.";
    return false;
  }
  // The window takes ownership of the preview view port and shows the PDF.
  auto* window = new frmForhandsvisning(std::move(previewView), pdf);
  if (parent) window->set_transient_for(*parent);
  window->show();
  return true;
}

bool properties(WebKitWebView* view, Gtk::Window* parent) {
  PageFacts facts;
  const gchar* uri = webkit_web_view_get_uri(view);
  const gchar* title = webkit_web_view_get_title(view);
  facts.address = uri ? uri : "";
  facts.title = title ? title : "";
  if (WebKitWebResource* resource = webkit_web_view_get_main_resource(view)) {
    if (WebKitURIResponse* response = webkit_web_resource_get_response(resource)) {
      const gchar* mime = webkit_uri_response_get_mime_type(response);
      facts.type = mime ? mime : "";
      // A zero length leaves facts.size as it was; the check below treats a negative size as
      // unknown.
      guint64 length = webkit_uri_response_get_content_length(response);
      if (length > 0) facts.size = static_cast<long long>(length);
    }
  }
  auto* window = new frmEgenskaper(facts);
  if (parent) window->set_transient_for(*parent);
  window->signal_hide().connect(
      [window] { Glib::signal_idle().connect_once([window] { delete window; }); });
  window->show();
  // A local file reports no length; the page's own bytes tell.
  if (facts.size < 0) {
    if (WebKitWebResource* resource = webkit_web_view_get_main_resource(view)) {
      struct Pending {
        frmEgenskaper* window;
        sigc::connection alive;
      };
      // Heap-allocated because the data may arrive after the window is gone; the hide connection
      // clears the window so the callback skips it.
      auto* pending = new Pending{window, {}};
      pending->alive = window->signal_hide().connect([pending] { pending->window = nullptr; });
      webkit_web_resource_get_data(
          resource, nullptr,
          [](GObject* source, GAsyncResult* result, gpointer data) {
            auto* p = static_cast<Pending*>(data);
            gsize length = 0;
            guchar* bytes = webkit_web_resource_get_data_finish(WEBKIT_WEB_RESOURCE(source), result,
                                                                &length, nullptr);
            g_free(bytes);
            // Only the length is used; a null result leaves the shown size as it was.
            if (p->window && bytes) p->window->setSize(static_cast<long long>(length));
            // Disconnected before delete so a later hide cannot write to the freed record.
            p->alive.disconnect();
            delete p;
          },
          pending);
    }
  }
  return true;
}

void routeUnshowableResponses(WebKitWebView* view) {
  g_signal_connect(view, "decide-policy",
                   G_CALLBACK(+[](WebKitWebView*, WebKitPolicyDecision* decision,
                                  WebKitPolicyDecisionType type, gpointer) -> gboolean {
                     // Only response decisions are handled here; other decision types keep the
                     // engine's default.
                     if (type != WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
                     auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
                     if (webkit_response_policy_decision_is_mime_type_supported(response))
                       return FALSE;
                     // A response whose MIME type the engine cannot show becomes a download; TRUE
                     // marks the decision as taken.
                     webkit_policy_decision_download(decision);
                     return TRUE;
                   }),
                   nullptr);
}

namespace {

// One download from its destination choice to its end. The file goes to a
// temporary name beside the chosen one and is renamed only when complete, so
// a failed download never harms a file that is already there.
struct DownloadTracker {
  WebKitDownload* download = nullptr;
  frmDownload* window = nullptr;
  sigc::connection windowGone;
  std::string target;
  std::string temp;
  bool failed = false;

  // Disconnects every handler on the download that was given this tracker, so no later signal
  // reaches it, and drops the reference taken at start.
  ~DownloadTracker() {
    windowGone.disconnect();
    g_signal_handlers_disconnect_by_data(download, this);
    g_object_unref(download);
  }
};

// First free name among target.vindel-nedlasting, target.1.vindel-nedlasting and so on; e.g. for
// "a.zip" with the first taken, "a.zip.1.vindel-nedlasting".
std::string temporaryBeside(const std::string& target) {
  for (int i = 0;; ++i) {
    std::string candidate = target + (i ? "." + std::to_string(i) : "") + ".vindel-nedlasting";
    if (!exists(candidate)) return candidate;
  }
}

DownloadChooser& downloadChooser() {
  static DownloadChooser chooser;
  return chooser;
}

std::optional<std::string> askWhereToSave(const std::string& suggested, Gtk::Window* parent) {
  // A test chooser, when set, answers instead of the dialog; nullopt stands for cancel.
  if (downloadChooser()) return downloadChooser()(suggested);
  Gtk::FileChooserDialog chooser("Lagre fil", Gtk::FILE_CHOOSER_ACTION_SAVE);
  if (parent) chooser.set_transient_for(*parent);
  chooser.add_button("_Avbryt", Gtk::RESPONSE_CANCEL);
  chooser.add_button("_Lagre", Gtk::RESPONSE_ACCEPT);
  // The user is asked before an existing file is replaced.
  chooser.set_do_overwrite_confirmation(true);
  chooser.set_current_folder(startFolder());
  chooser.set_current_name(safeFileName(suggested));
  if (chooser.run() != Gtk::RESPONSE_ACCEPT) return std::nullopt;
  rememberFolderOf(chooser.get_filename());
  return chooser.get_filename();
}

gboolean onDecideDestination(WebKitDownload* download, gchar* suggested, gpointer data) {
  auto* tracker = static_cast<DownloadTracker*>(data);
  Gtk::Window* parent = windowOf(webkit_download_get_web_view(download));
  // A download without a suggested name is offered under a fixed default.
  auto target = askWhereToSave(suggested ? suggested : "nedlasting", parent);
  if (!target) {
    // temp stays empty, so neither onFailed nor onFinished touches a file for this download.
    webkit_download_cancel(download);
    return TRUE;
  }
  tracker->target = *target;
  tracker->temp = temporaryBeside(tracker->target);
  gchar* uri = g_filename_to_uri(tracker->temp.c_str(), nullptr, nullptr);
  // The engine writes to the temporary name; onFinished renames it to the target.
  webkit_download_set_destination(download, uri);
  g_free(uri);
  tracker->window = new frmDownload(Glib::path_get_basename(tracker->target));
  if (parent) tracker->window->set_transient_for(*parent);
  tracker->windowGone =
      tracker->window->signal_hide().connect([tracker] { tracker->window = nullptr; });
  // The window's cancel button cancels the download, which ends in onFailed.
  tracker->window->onCancel([download] { webkit_download_cancel(download); });
  return TRUE;
}

// Two known causes get their own text; others show the error's message, or a fixed text without an
// error.
std::string downloadFailureReason(const GError* error) {
  if (g_error_matches(error, WEBKIT_DOWNLOAD_ERROR, WEBKIT_DOWNLOAD_ERROR_DESTINATION))
    return "filen kunne ikke skrives i den valgte mappen";
  if (g_error_matches(error, WEBKIT_DOWNLOAD_ERROR, WEBKIT_DOWNLOAD_ERROR_NETWORK))
    return "forbindelsen til nettstedet ble brutt";
  return error ? error->message : "ukjent feil";
}

void onReceivedData(WebKitDownload* download, guint64, gpointer data) {
  auto* tracker = static_cast<DownloadTracker*>(data);
  if (tracker->window)
    tracker->window->setProgress(webkit_download_get_estimated_progress(download),
                                 webkit_download_get_received_data_length(download));
}

void onFailed(WebKitDownload* download, GError* error, gpointer data) {
  auto* tracker = static_cast<DownloadTracker*>(data);
  tracker->failed = true;
  // The partial file is removed on every failure; the failed flag makes onFinished skip the
  // rename.
  if (!tracker->temp.empty()) std::remove(tracker->temp.c_str());
  if (g_error_matches(error, WEBKIT_DOWNLOAD_ERROR, WEBKIT_DOWNLOAD_ERROR_CANCELLED_BY_USER)) {
    if (tracker->window) tracker->window->setFailed("avbrutt");
    return;
  }
  // Nothing came from the site: the download never started, and that is told
  // as the page's failed load. A folder that cannot be written is the
  // download window's to say.
  auto* port = WebKitView::of(webkit_download_get_web_view(download));
  // No bytes and a view with a port: shown as that page's failed load instead, unless the
  // destination folder was the cause.
  if (port && webkit_download_get_received_data_length(download) == 0 &&
      !g_error_matches(error, WEBKIT_DOWNLOAD_ERROR, WEBKIT_DOWNLOAD_ERROR_DESTINATION)) {
    if (tracker->window) tracker->window->dismiss();
    WebKitURIRequest* request = webkit_download_get_request(download);
    port->reportLoadFailure(request ? webkit_uri_request_get_uri(request) : "",
                            error ? error->code : 0);
    return;
  }
  if (tracker->window) tracker->window->setFailed(downloadFailureReason(error));
}

void onFinished(WebKitDownload*, gpointer data) {
  auto* tracker = static_cast<DownloadTracker*>(data);
  // Only a download that got a destination and did not fail is moved into place; a failed rename
  // leaves the complete file under its temporary name.
  if (!tracker->failed && !tracker->temp.empty()) {
    if (std::rename(tracker->temp.c_str(), tracker->target.c_str()) == 0) {
      if (tracker->window) tracker->window->setFinished(tracker->target);
    } else if (tracker->window) {
      tracker->window->setFailed("filen kunne ikke lagres som " + tracker->target);
    }
  }
  // The tracker and its download reference end here.
  delete tracker;
}

}  // namespace

void setDownloadChooserForTesting(DownloadChooser chooser) {
  downloadChooser() = std::move(chooser);
}

void attachDownloads(WebKitWebContext* context) {
  g_signal_connect(
      context, "download-started",
      G_CALLBACK(+[](WebKitWebContext*, WebKitDownload* download, gpointer) {
        // One per download, given as data to each handler below.
        auto* tracker = new DownloadTracker;
        tracker->download = WEBKIT_DOWNLOAD(g_object_ref(download));
        g_signal_connect(download, "decide-destination", G_CALLBACK(onDecideDestination), tracker);
        g_signal_connect(download, "received-data", G_CALLBACK(onReceivedData), tracker);
        g_signal_connect(download, "failed", G_CALLBACK(onFailed), tracker);
        g_signal_connect(download, "finished", G_CALLBACK(onFinished), tracker);
      }),
      nullptr);
}

namespace {

gboolean detachInspector(WebKitWebInspector* inspector, gpointer) {
  webkit_web_inspector_detach(inspector);
  return TRUE;  // not attached into the browser window
}

void keepInspectorInAWindow(WebKitWebView* view) {
  WebKitWebInspector* inspector = webkit_web_view_get_inspector(view);
  // Looks up the handler by its function so repeated menus or inspect calls connect it only once
  // per inspector.
  if (g_signal_handler_find(inspector, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr,
                            reinterpret_cast<gpointer>(detachInspector), nullptr))
    return;
  g_signal_connect(inspector, "attach", G_CALLBACK(detachInspector), nullptr);
}

gboolean onContextMenu(WebKitWebView* view, WebKitContextMenu* menu, GdkEvent*,
                       WebKitHitTestResult*, gpointer) {
  // Finds the engine's inspect item and puts a relabelled one at its position; the inspector is
  // set to open detached first.
  for (guint i = 0; i < webkit_context_menu_get_n_items(menu); ++i) {
    WebKitContextMenuItem* item = webkit_context_menu_get_item_at_position(menu, i);
    if (webkit_context_menu_item_get_stock_action(item) !=
        WEBKIT_CONTEXT_MENU_ACTION_INSPECT_ELEMENT)
      continue;
    keepInspectorInAWindow(view);
    webkit_context_menu_remove(menu, item);
    // Inserted at the removed item's index so the menu order is unchanged.
    webkit_context_menu_insert(menu,
                               webkit_context_menu_item_new_from_stock_action_with_label(
                                   WEBKIT_CONTEXT_MENU_ACTION_INSPECT_ELEMENT, "Inspiser element"),
                               static_cast<gint>(i));
    break;
  }
  return FALSE;  // the engine shows the menu
}

}  // namespace

void inspect(WebKitWebView* view) {
  keepInspectorInAWindow(view);
  webkit_web_inspector_show(webkit_web_view_get_inspector(view));
}

void nameInspectItem(WebKitWebView* view) {
  g_signal_connect(view, "context-menu", G_CALLBACK(onContextMenu), nullptr);
}

}  // namespace vindel::pageactions
