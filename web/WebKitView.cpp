/*
 * Adapts a WebKitGTK engine view to the program's WebViewPort interface. Each WebKitView owns one
 * engine view, links itself to it as object data, and connects the engine's signals to static
 * handlers that re-emit them as the port's signals: status, progress, title, location, find
 * results, new windows, permissions and script dialogs. Every view shares one web context, made
 * lazily by context(). Tracking prevention can be held off for a local first page and released
 * once a load finishes or another scheme is loaded. A failed load is reported once per address, on
 * idle, and only once the view is mapped and no longer loading. Async callbacks check the weak
 * pointer alive_ so they never reach a destroyed view.
 */
#include "web/WebKitView.h"

#include <glibmm/main.h>
#include <gtkmm/widget.h>
#include <gtkmm/window.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "common/core/Settings.h"
#include "controls/core/Clock.h"
#include "web/CertificateCheck.h"
#include "web/DesktopSchemes.h"
#include "web/EngineContext.h"
#include "web/SandboxNotice.h"
#include "web/WebKitPageActions.h"
#include "web/core/AddressCompletion.h"
#include "web/core/EngineOptions.h"
#include "web/core/LoadFailure.h"

namespace vindel {
namespace {

// Progress is reported as a whole number out of this maximum: an estimated 0.4567 becomes
// lround(456.7) = 457 of 1000.
constexpr long kProgressMax = 1000;
// The key of the object data on the engine view that points back to its WebKitView. The
// constructor sets it, the destructor clears it, and of() reads it.
constexpr const char* kPortKey = "vindel-web-view-port";
constexpr const char* kFailedStatus = "Siden kunne ikke lastes inn";
// The status code of a load the engine refused to start.
constexpr int kRefusedLoad = -1;

std::string hostOf(const std::string& uri) {
  gchar* scheme = g_uri_parse_scheme(uri.c_str());
  if (!scheme) return uri;
  g_free(scheme);
  GUri* parsed = g_uri_parse(uri.c_str(), G_URI_FLAGS_NONE, nullptr);
  if (!parsed) return uri;
  const char* host = g_uri_get_host(parsed);
  std::string result = host && *host ? host : uri;
  g_uri_unref(parsed);
  return result;
}

// Checks display capture before audio and video, so a screen request is never named camera. A
// media request gives "camera-microphone" when both flags are set, "microphone" when only audio is
// set, and "camera" otherwise.
std::string permissionKind(WebKitPermissionRequest* request) {
  if (WEBKIT_IS_GEOLOCATION_PERMISSION_REQUEST(request)) return "geolocation";
  if (WEBKIT_IS_NOTIFICATION_PERMISSION_REQUEST(request)) return "notifications";
  if (WEBKIT_IS_USER_MEDIA_PERMISSION_REQUEST(request)) {
    auto* media = WEBKIT_USER_MEDIA_PERMISSION_REQUEST(request);
    if (webkit_user_media_permission_is_for_display_device(media)) return "screen";
    const bool audio = webkit_user_media_permission_is_for_audio_device(media);
    const bool video = webkit_user_media_permission_is_for_video_device(media);
    return audio && video ? "camera-microphone" : audio ? "microphone" : "camera";
  }
  if (WEBKIT_IS_CLIPBOARD_PERMISSION_REQUEST(request)) return "clipboard";
  if (WEBKIT_IS_POINTER_LOCK_PERMISSION_REQUEST(request)) return "pointer-lock";
  if (WEBKIT_IS_WEBSITE_DATA_ACCESS_PERMISSION_REQUEST(request)) return "website-data";
  if (WEBKIT_IS_DEVICE_INFO_PERMISSION_REQUEST(request)) return "device-info";
  return "other";
}

// The process's one context, made with its first view.
WebKitWebContext*& sharedContext() {
  // Null until context() first runs; after that every caller gets the same pointer.
  static WebKitWebContext* context = nullptr;
  return context;
}

// True from a successful holdTrackingPreventionForLocalPage until releaseTrackingPrevention;
// context() and applyStoredSettings both read it.
bool& trackingHeld() {
  static bool held = false;
  return held;
}

}  // namespace

// The first call reads the program's options and turns tracking prevention off while it is held.
// It tells pages when they will run without the sandbox, then creates the context; later calls
// return the stored one.
WebKitWebContext* WebKitView::context() {
  if (!sharedContext()) {
    EngineContextOptions options = programContextOptions();
    if (trackingHeld()) options.trackingPrevention = false;
    if (!options.sandbox) tellPagesRunWithoutSandbox();
    sharedContext() = createEngineContext(options);
  }
  return sharedContext();
}

// A hold only helps before the context exists. It also needs the completed first address to have
// the file scheme; in any other case the result is false and nothing is held.
bool WebKitView::holdTrackingPreventionForLocalPage(const std::string& firstAddress) {
  if (sharedContext() || schemeOf(completeAddress(firstAddress)) != "file") return false;
  return trackingHeld() = true;
}

// The flag is cleared before applyStoredSettings, because that function reads it. In the other
// order, tracking prevention would stay off.
void WebKitView::releaseTrackingPrevention() {
  if (!trackingHeld()) return;
  trackingHeld() = false;
  applyStoredSettings();
}

// Delegating through context() creates the shared context on the first view, before the engine
// view is made in it.
WebKitView::WebKitView() : WebKitView(context()) {
  // The engine keeps no cookie policy between processes: a window over the
  // engine brings the stored one in before its first page.
  applyStoredSettings();
}

WebKitView::WebKitView(WebKitWebContext* context)
    : WebKitView(WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context))) {}

// ref_sink takes the engine view's floating reference, which the destructor's unref balances. The
// gtkmm wrapper is made without taking a reference of its own.
WebKitView::WebKitView(WebKitWebView* view) : view_(view) {
  g_object_ref_sink(view_);
  g_object_set_data(G_OBJECT(view_), kPortKey, this);
  widget_ = Glib::wrap(GTK_WIDGET(view_), false);
  setupSettings();
  connectSignals();
}

// Returns null for a null view and for engine views this class did not make, since their object
// data is unset.
WebKitView* WebKitView::of(WebKitWebView* view) {
  return view ? static_cast<WebKitView*>(g_object_get_data(G_OBJECT(view), kPortKey)) : nullptr;
}

// Clears the back-pointer and disconnects every handler that was given this object as data, on the
// view, its window properties and its find controller. Only then is the reference dropped, so no
// later signal reaches the freed object.
WebKitView::~WebKitView() {
  g_object_set_data(G_OBJECT(view_), kPortKey, nullptr);
  g_signal_handlers_disconnect_by_data(view_, this);
  if (auto* props = webkit_web_view_get_window_properties(view_))
    g_signal_handlers_disconnect_by_data(props, this);
  g_signal_handlers_disconnect_by_data(webkit_web_view_get_find_controller(view_), this);
  g_object_unref(view_);
}

void WebKitView::setupSettings() {
  WebKitSettings* settings = webkit_web_view_get_settings(view_);
  // Every new-window request must reach the window's own pop-up decision.
  webkit_settings_set_javascript_can_open_windows_automatically(settings, TRUE);
  // A missing key falls back to the default given: JavaScript on, images on, text-only zoom off.
  Settings stored;
  webkit_settings_set_enable_javascript(settings, stored.truth(keys::kJavaScript, true));
  webkit_settings_set_auto_load_images(settings, stored.truth(keys::kImages, true));
  webkit_settings_set_zoom_text_only(settings, stored.truth(keys::kTextZoom, false));
  // F12 and "Inspiser element" open the engine's developer tools.
  webkit_settings_set_enable_developer_extras(settings, TRUE);
}

// Every handler gets this object as user data; that is what the destructor's disconnect_by_data
// matches. The unary plus turns each captureless lambda into a plain function pointer for
// G_CALLBACK.
void WebKitView::connectSignals() {
  g_signal_connect(view_, "load-changed", G_CALLBACK(onLoadChanged), this);
  g_signal_connect(view_, "load-failed", G_CALLBACK(onLoadFailed), this);
  g_signal_connect(view_, "load-failed-with-tls-errors", G_CALLBACK(onTlsFailed), this);
  g_signal_connect(view_, "notify::estimated-load-progress", G_CALLBACK(onProgress), this);
  g_signal_connect(view_, "notify::title", G_CALLBACK(onTitle), this);
  g_signal_connect(view_, "notify::uri", G_CALLBACK(onUri), this);
  // Returning FALSE lets the engine carry on with its own full-screen handling after the window
  // has been told.
  g_signal_connect(view_, "enter-fullscreen", G_CALLBACK(+[](WebKitWebView*, gpointer self) {
                     static_cast<WebKitView*>(self)->FullScreenRequest.emit(true);
                     return FALSE;
                   }),
                   this);
  g_signal_connect(view_, "leave-fullscreen", G_CALLBACK(+[](WebKitWebView*, gpointer self) {
                     static_cast<WebKitView*>(self)->FullScreenRequest.emit(false);
                     return FALSE;
                   }),
                   this);
  g_signal_connect(view_, "mouse-target-changed", G_CALLBACK(onMouseTarget), this);
  g_signal_connect(view_, "create", G_CALLBACK(onCreate), this);
  g_signal_connect(view_, "close", G_CALLBACK(onClose), this);
  g_signal_connect(view_, "web-process-terminated", G_CALLBACK(onCrashed), this);
  g_signal_connect(view_, "ready-to-show", G_CALLBACK(+[](WebKitWebView*, gpointer self) {
                     auto* port = static_cast<WebKitView*>(self);
                     // Marks the view as shown, which ends onGeometry's filtering of the opener's
                     // size.
                     port->shown_ = true;
                     port->ReadyToShow.emit();
                   }),
                   this);
  // The engine may have no window properties for a view, hence the null check here and in the
  // destructor.
  if (auto* props = webkit_web_view_get_window_properties(view_))
    g_signal_connect(props, "notify::geometry", G_CALLBACK(onGeometry), this);
  WebKitFindController* finder = webkit_web_view_get_find_controller(view_);
  g_signal_connect(finder, "counted-matches",
                   G_CALLBACK(+[](WebKitFindController*, guint count, gpointer self) {
                     static_cast<WebKitView*>(self)->FindMatches.emit(count);
                   }),
                   this);
  g_signal_connect(finder, "found-text",
                   G_CALLBACK(+[](WebKitFindController*, guint, gpointer self) {
                     static_cast<WebKitView*>(self)->FindResult.emit(true);
                   }),
                   this);
  g_signal_connect(finder, "failed-to-find-text",
                   G_CALLBACK(+[](WebKitFindController*, gpointer self) {
                     static_cast<WebKitView*>(self)->FindResult.emit(false);
                   }),
                   this);
  g_signal_connect(view_, "decide-policy", G_CALLBACK(onDecidePolicy), this);
  g_signal_connect(view_, "permission-request", G_CALLBACK(onPermission), this);
  g_signal_connect(view_, "script-dialog", G_CALLBACK(onScriptDialog), this);
  // A failure report may be waiting for the view to be mapped; mapping gives it another chance.
  g_signal_connect(view_, "map", G_CALLBACK(+[](GtkWidget*, gpointer self) {
                     static_cast<WebKitView*>(self)->reportLater();
                   }),
                   this);
  pageactions::routeUnshowableResponses(view_);
  pageactions::nameInspectItem(view_);
}

Gtk::Widget& WebKitView::widget() { return *widget_; }

// Addresses that complete to nothing are dropped. Schemes the engine does not show go to an
// outside program. Clearing lastReported_ means a new failure of the same address is reported
// again.
void WebKitView::Navigate(const std::string& address) {
  std::string uri = completeAddress(address);
  if (uri.empty()) return;
  if (!engineShowsScheme(schemeOf(uri))) {
    openWithSchemeProgram(uri, GTK_WIDGET(view_));
    return;
  }
  // After a failed load the engine is already back on the page it held: a
  // return there would only reload it.
  if (failed_ && !webkit_web_view_is_loading(view_) && uri == LocationURL()) return;
  lastReported_.clear();
  webkit_web_view_load_uri(view_, uri.c_str());
}

// Returns false without touching state when there is no history in that direction.
bool WebKitView::GoBack() {
  if (!webkit_web_view_can_go_back(view_)) return false;
  lastReported_.clear();
  webkit_web_view_go_back(view_);
  return true;
}

bool WebKitView::GoForward() {
  if (!webkit_web_view_can_go_forward(view_)) return false;
  lastReported_.clear();
  webkit_web_view_go_forward(view_);
  return true;
}

void WebKitView::Stop() { webkit_web_view_stop_loading(view_); }

void WebKitView::Refresh() {
  lastReported_.clear();
  webkit_web_view_reload(view_);
}

// Null when the widget is not inside a Gtk::Window. Page commands then run without a parent
// window.
Gtk::Window* WebKitView::toplevel() const {
  return dynamic_cast<Gtk::Window*>(widget_->get_toplevel());
}

// lastError_ is cleared first, so lastError() describes only this command; only the print preview
// writes to it. Editing commands and Inspect always report true. A value outside the enum returns
// false.
bool WebKitView::ExecWB(PageCommand command) {
  lastError_.clear();
  switch (command) {
    case PageCommand::SaveAs:
      return pageactions::saveAs(view_, toplevel());
    case PageCommand::Print:
      return pageactions::print(view_, toplevel());
    case PageCommand::PrintPreview:
      return pageactions::printPreview(view_, toplevel(), lastError_, createRelatedView());
    case PageCommand::PageSetup:
      return pageactions::pageSetup(toplevel());
    case PageCommand::Properties:
      return pageactions::properties(view_, toplevel());
    case PageCommand::Copy:
      webkit_web_view_execute_editing_command(view_, WEBKIT_EDITING_COMMAND_COPY);
      return true;
    case PageCommand::Paste:
      webkit_web_view_execute_editing_command(view_, WEBKIT_EDITING_COMMAND_PASTE);
      return true;
    case PageCommand::SelectAll:
      webkit_web_view_execute_editing_command(view_, WEBKIT_EDITING_COMMAND_SELECT_ALL);
      return true;
    case PageCommand::Inspect:
      pageactions::inspect(view_);
      return true;
  }
  return false;
}

// The same text with the same options moves to the next or previous match. The backwards flag is
// part of the options, so changing direction starts a fresh search. For example, searching "abc"
// forward twice calls search_next the second time. A new non-empty text both counts matches, which
// drives FindMatches, and searches, which drives FindResult.
void WebKitView::Find(const std::string& text, bool matchCase, bool backwards) {
  WebKitFindController* finder = webkit_web_view_get_find_controller(view_);
  guint32 options = WEBKIT_FIND_OPTIONS_WRAP_AROUND;
  if (!matchCase) options |= WEBKIT_FIND_OPTIONS_CASE_INSENSITIVE;
  if (backwards) options |= WEBKIT_FIND_OPTIONS_BACKWARDS;
  const gchar* current = webkit_find_controller_get_search_text(finder);
  if (current && text == current && webkit_find_controller_get_options(finder) == options) {
    if (backwards)
      webkit_find_controller_search_previous(finder);
    else
      webkit_find_controller_search_next(finder);
    return;
  }
  if (text.empty()) {
    webkit_find_controller_search_finish(finder);
    return;
  }
  webkit_find_controller_count_matches(finder, text.c_str(), options, G_MAXUINT);
  webkit_find_controller_search(finder, text.c_str(), options, G_MAXUINT);
}

// The text-only setting is set on this view's settings before the level, so the new level applies
// in the chosen mode.
void WebKitView::setZoom(double level, bool textOnly) {
  webkit_settings_set_zoom_text_only(webkit_web_view_get_settings(view_), textOnly);
  webkit_web_view_set_zoom_level(view_, level);
}

double WebKitView::zoom() const { return webkit_web_view_get_zoom_level(view_); }

// Works through the page's own script, so it does nothing when the page holds no full-screen
// element.
void WebKitView::leaveFullScreen() {
  runScript("if (document.fullscreenElement) document.exitFullscreen()");
}

void WebKitView::FindFinish() {
  webkit_find_controller_search_finish(webkit_web_view_get_find_controller(view_));
}

void WebKitView::GrabFocus() { gtk_widget_grab_focus(GTK_WIDGET(view_)); }

std::string WebKitView::LocationURL() const {
  const gchar* uri = webkit_web_view_get_uri(view_);
  return uri ? uri : "";
}

// Falls back to the URL when the title is null or empty.
std::string WebKitView::LocationName() const {
  const gchar* title = webkit_web_view_get_title(view_);
  if (title && *title) return title;
  return LocationURL();
}

bool WebKitView::Busy() const { return webkit_web_view_is_loading(view_); }

// The related view is made from this view, and its opener's window size is recorded for
// onGeometry. Without a toplevel window, openerWidth_ stays -1 and no size is filtered.
std::unique_ptr<WebViewPort> WebKitView::createRelatedView() {
  auto* related = WEBKIT_WEB_VIEW(webkit_web_view_new_with_related_view(view_));
  auto* port = new WebKitView(related);
  // The engine gives a pop-up the opener's outer size where the page named none.
  if (auto* window = toplevel()) window->get_size(port->openerWidth_, port->openerHeight_);
  return std::unique_ptr<WebViewPort>(port);
}

// The script returns "left,top,width,height", rounded, or '' when nothing is selected. The
// callback is moved to the heap and passed as the async data; the unique_ptr frees it after its
// single call. found needs four parsed integers and a positive width, so a collapsed caret of
// width 0 reports found as false.
void WebKitView::selectionBounds(SelectionBounds done) {
  static constexpr char kScript[] =
      "(() => { const s = window.getSelection();"
      " if (!s || s.rangeCount === 0) return '';"
      " const r = s.getRangeAt(0).getBoundingClientRect();"
      " return [r.left, r.top, r.width, r.height].map(Math.round).join(','); })()";
  auto pending = new SelectionBounds(std::move(done));
  webkit_web_view_evaluate_javascript(
      view_, kScript, -1, nullptr, nullptr, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        std::unique_ptr<SelectionBounds> done(static_cast<SelectionBounds*>(data));
        int x = 0, y = 0, width = 0, height = 0;
        bool found = false;
        if (JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source),
                                                                         result, nullptr)) {
          if (jsc_value_is_string(value)) {
            gchar* text = jsc_value_to_string(value);
            found = std::sscanf(text, "%d,%d,%d,%d", &x, &y, &width, &height) == 4 && width > 0;
            g_free(text);
          }
          g_object_unref(value);
        }
        (*done)(found, x, y, width, height);
      },
      pending);
}

// Fire and forget: there is no callback, so the result and any script error are dropped.
void WebKitView::runScript(const std::string& script) {
  webkit_web_view_evaluate_javascript(view_, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
                                      nullptr);
}

namespace {

// Depth-first over every child, internal ones included. It stops at a web view without looking
// inside it.
void collectViews(GtkWidget* widget, std::vector<WebKitWebView*>& views) {
  if (WEBKIT_IS_WEB_VIEW(widget)) {
    views.push_back(WEBKIT_WEB_VIEW(widget));
    return;
  }
  if (!GTK_IS_CONTAINER(widget)) return;
  gtk_container_forall(
      GTK_CONTAINER(widget),
      [](GtkWidget* child, gpointer data) {
        collectViews(child, *static_cast<std::vector<WebKitWebView*>*>(data));
      },
      &views);
}

// Every view of the process sits in one of its windows, shown or not.
std::vector<WebKitWebView*> liveViews() {
  std::vector<WebKitWebView*> views;
  GList* toplevels = gtk_window_list_toplevels();
  for (GList* item = toplevels; item; item = item->next)
    collectViews(GTK_WIDGET(item->data), views);
  g_list_free(toplevels);
  return views;
}

// NoThirdParty, and any value outside the enum, maps to refusing third-party cookies.
WebKitCookieAcceptPolicy enginePolicy(CookiePolicy policy) {
  switch (policy) {
    case CookiePolicy::Always:
      return WEBKIT_COOKIE_POLICY_ACCEPT_ALWAYS;
    case CookiePolicy::Never:
      return WEBKIT_COOKIE_POLICY_ACCEPT_NEVER;
    case CookiePolicy::NoThirdParty:
      break;
  }
  return WEBKIT_COOKIE_POLICY_ACCEPT_NO_THIRD_PARTY;
}

}  // namespace

// Only JavaScript, images and text zoom are set per view. The cookie policy and tracking
// prevention go to the shared context, which calling context() creates if it is missing. While a
// hold is in place, tracking prevention stays off whatever the store says.
void WebKitView::applyStoredSettings() {
  // New views read the store in setupSettings; these are the ones already open.
  EngineOptions options = readEngineOptions(Settings());
  if (trackingHeld()) options.trackingPrevention = false;
  for (WebKitWebView* view : liveViews()) {
    WebKitSettings* settings = webkit_web_view_get_settings(view);
    webkit_settings_set_enable_javascript(settings, options.javaScript);
    webkit_settings_set_auto_load_images(settings, options.images);
    webkit_settings_set_zoom_text_only(settings, options.textZoom);
  }
  // The policy lives only as long as the process's network session.
  WebKitWebsiteDataManager* data = webkit_web_context_get_website_data_manager(context());
  webkit_cookie_manager_set_accept_policy(webkit_website_data_manager_get_cookie_manager(data),
                                          enginePolicy(options.cookies));
  webkit_website_data_manager_set_itp_enabled(data, options.trackingPrevention);
}

// The slot is moved to the heap and freed in the callback after one call. The error is discarded
// and only its success flag is passed on; a timespan of 0 clears data of any age.
void WebKitView::clearCookiesAndCache(sigc::slot<void, bool> done) {
  WebKitWebsiteDataManager* data = webkit_web_context_get_website_data_manager(context());
  webkit_website_data_manager_clear(
      data, WEBKIT_WEBSITE_DATA_ALL, 0, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer pending) {
        std::unique_ptr<sigc::slot<void, bool>> slot(static_cast<sigc::slot<void, bool>*>(pending));
        GError* error = nullptr;
        bool ok = webkit_website_data_manager_clear_finish(WEBKIT_WEBSITE_DATA_MANAGER(source),
                                                           result, &error);
        if (error) g_error_free(error);
        (*slot)(ok);
      },
      new sigc::slot<void, bool>(std::move(done)));
}

void WebKitView::emitStatus(const std::string& text) { StatusTextChange.emit(text); }

// Tracking prevention is released when any load finishes, and at every event of a non-file
// address. A local first page keeps the hold through start and commit; a jump to https releases it
// at once.
void WebKitView::onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  auto* self = static_cast<WebKitView*>(data);
  const gchar* current = webkit_web_view_get_uri(view);
  const std::string uri = current ? current : "";
  const std::string host = hostOf(uri);
  if (event == WEBKIT_LOAD_FINISHED || schemeOf(uri) != "file") releaseTrackingPrevention();
  switch (event) {
    // A new load clears failed_, so the finished status and the Navigate guard describe this load
    // only.
    case WEBKIT_LOAD_STARTED:
      self->loading_ = true;
      self->failed_ = false;
      self->emitStatus("Kobler til " + host + "...");
      break;
    // A committed empty page that stands in for another address is treated as a refused load. Any
    // other commit resets the script-dialog guard for the new page.
    case WEBKIT_LOAD_COMMITTED: {
      // The engine puts an empty page in place of one it will not load (a
      // port of another protocol) and says nothing more.
      const std::string refused = self->replacedByEmptyPage(uri);
      if (!refused.empty()) {
        self->fail(refused, kRefusedLoad);
        break;
      }
      self->dialogGuard_.newPage();
      self->emitStatus("Laster inn " + host + "...");
      break;
    }
    // loading_ is cleared before the waiting report is tried, because reportWhenShown returns
    // early while loading.
    case WEBKIT_LOAD_FINISHED:
      self->loading_ = false;
      self->ProgressChange.emit(kProgressMax, kProgressMax);
      self->emitStatus(self->failed_ ? kFailedStatus : "Ferdig");
      self->DownloadComplete.emit();
      if (self->pendingReport_) self->reportLater();
      break;
    case WEBKIT_LOAD_REDIRECTED:
      break;
  }
}

// Returning TRUE stops the engine's default handling, its own error page, for failures this class
// reports.
gboolean WebKitView::onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error,
                                  gpointer data) {
  releaseTrackingPrevention();
  // A stop, a new navigation, a download or an ignored response is no failure.
  if (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
      g_error_matches(error, WEBKIT_POLICY_ERROR,
                      WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE))
    return FALSE;
  auto* self = static_cast<WebKitView*>(data);
  const std::string failed = uri ? uri : "";
  // A refused certificate sometimes comes as a bare "cancelled": the server
  // is asked what its certificate is before the user is told.
  if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED) && schemeOf(failed) == "https") {
    self->failed_ = true;
    std::weak_ptr<bool> alive = self->alive_;
    checkCertificate(failed, [self, alive, failed](unsigned problems) {
      if (alive.expired()) return;
      self->fail(failed, static_cast<int>(problems),
                 problems ? certificateProblemText(hostOf(failed), problems) : "");
    });
    return TRUE;
  }
  // The code comes from the GError, or is 0 when there is none.
  self->fail(failed, error ? error->code : 0);
  return TRUE;
}

// failed_ is set even for a duplicate. A newer failure replaces one that has not yet been
// reported. failureText_ is written just before the emit, so handlers can read it through
// loadFailureText().
void WebKitView::fail(const std::string& url, int code, const std::string& text) {
  failed_ = true;
  // Once until the user loads again: the engine tries a load again by itself
  // when its page process starts, and a page may retry for ever.
  if (url == lastReported_) return;
  lastReported_ = url;
  pendingReport_ = [this, url, code, text] {
    failureText_ = text;
    NavigateError.emit(url, code);
  };
  reportLater();
}

// Runs on the next idle, outside the current engine signal. The weak pointer keeps the callback
// from touching a view destroyed in between.
void WebKitView::reportLater() {
  std::weak_ptr<bool> alive = alive_;
  Glib::signal_idle().connect_once([this, alive] {
    if (!alive.expired()) reportWhenShown();
  });
}

void WebKitView::reportWhenShown() {
  // Told once the engine has finished the load and is back on the page it
  // had ("load-changed" comes back here), so the window's "return to the
  // address it held" finds that page. A load that fails while its window is
  // still being made ready is told when the window shows ("map" comes back
  // here); a window never shown tells nothing.
  if (!pendingReport_ || loading_ || !gtk_widget_get_mapped(GTK_WIDGET(view_))) return;
  // The report is moved out before it runs, so a handler that fails again can store a new one
  // without it being wiped.
  auto report = std::move(pendingReport_);
  pendingReport_ = nullptr;
  report();
}

std::string WebKitView::replacedByEmptyPage(const std::string& committed) const {
  if (committed != "about:blank") return "";
  WebKitBackForwardListItem* item =
      webkit_back_forward_list_get_current_item(webkit_web_view_get_back_forward_list(view_));
  const gchar* asked = item ? webkit_back_forward_list_item_get_original_uri(item) : nullptr;
  return asked && committed != asked ? asked : "";
}

// Sets the failed status itself, then follows the same once-per-address path as engine failures.
void WebKitView::reportLoadFailure(const std::string& url, int code) {
  emitStatus(kFailedStatus);
  fail(url, code);
}

// The certificate flags serve as the error code and also build the problem text; returning TRUE
// stops the engine's default handling.
gboolean WebKitView::onTlsFailed(WebKitWebView*, gchar* uri, GTlsCertificate*,
                                 GTlsCertificateFlags flags, gpointer data) {
  const std::string failed = uri ? uri : "";
  static_cast<WebKitView*>(data)->fail(failed, static_cast<int>(flags),
                                       certificateProblemText(hostOf(failed), flags));
  return TRUE;
}

// Responses are left to the engine and to the download routing. Navigation and new-window
// decisions are both navigation policy decisions, so the cast holds for them. FALSE lets the
// engine apply its default.
gboolean WebKitView::onDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                    WebKitPolicyDecisionType type, gpointer data) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  auto* self = static_cast<WebKitView*>(data);
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const std::string uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (!engineShowsScheme(schemeOf(uri))) {
    webkit_policy_decision_ignore(decision);
    // Only the user starts another program: a page cannot by itself.
    if (webkit_navigation_action_is_user_gesture(action))
      openWithSchemeProgram(uri, GTK_WIDGET(view));
    return TRUE;
  }
  // A load the user starts is told even when the same address failed before.
  if (webkit_navigation_action_is_user_gesture(action)) self->lastReported_.clear();
  return FALSE;
}

namespace {

// Holds the engine's request until it is answered, once; one that goes
// unanswered is refused when the last copy of the answer goes.
class PendingPermission {
 public:
  // Takes its own reference, so the request outlives the signal emission while an answer is
  // pending.
  explicit PendingPermission(WebKitPermissionRequest* request)
      : request_(WEBKIT_PERMISSION_REQUEST(g_object_ref(request))) {}
  ~PendingPermission() {
    answer(false);
    g_object_unref(request_);
  }
  // Only the first answer counts; the destructor's deny does nothing after an allow.
  void answer(bool allow) {
    if (answered_) return;
    answered_ = true;
    if (allow)
      webkit_permission_request_allow(request_);
    else
      webkit_permission_request_deny(request_);
  }

 private:
  WebKitPermissionRequest* request_;
  bool answered_ = false;
};

}  // namespace

// A page's alert, confirm or prompt: the engine shows it, unless the page
// has shown so many in a row that the user chose to stop them.
gboolean WebKitView::onScriptDialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer data) {
  auto* self = static_cast<WebKitView*>(data);
  // Leaving a page is the user's own way out: never held back.
  if (webkit_script_dialog_get_dialog_type(dialog) == WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM)
    return FALSE;
  // The guard decides per dialog, using the current time in milliseconds.
  switch (self->dialogGuard_.next(skin::DefaultClock().nowMs())) {
    case ScriptDialogGuard::Decision::Show:
      return FALSE;
    case ScriptDialogGuard::Decision::ShowAndOffer: {
      bool stop = false;
      const std::weak_ptr<bool> alive = self->alive_;
      // The handler sets stop by reference. It may also destroy this view, which is checked below
      // before anything else is touched. Returning TRUE means the engine treats the dialog as
      // handled and does not show it.
      self->DialogsRepeating.emit(stop);
      if (alive.expired()) return TRUE;
      if (!stop) return FALSE;
      self->dialogGuard_.stop();
      break;
    }
    case ScriptDialogGuard::Decision::Suppress:
      break;
  }
  // Answered as if the user dismissed it: confirm is false, prompt gets null.
  if (webkit_script_dialog_get_dialog_type(dialog) == WEBKIT_SCRIPT_DIALOG_CONFIRM)
    webkit_script_dialog_confirm_set_confirmed(dialog, FALSE);
  return TRUE;
}

// A handler either sets allow at once, or sets later and keeps a copy of asked.answer to call
// afterwards. The shared pointer keeps the request alive until the last copy goes, and it is
// denied then if nobody answered. Returning TRUE makes the engine wait for that answer.
gboolean WebKitView::onPermission(WebKitWebView* view, WebKitPermissionRequest* request,
                                  gpointer data) {
  auto pending = std::make_shared<PendingPermission>(request);
  const gchar* uri = webkit_web_view_get_uri(view);
  PermissionRequest asked;
  asked.kind = permissionKind(request);
  asked.uri = uri ? uri : "";
  asked.answer = [pending](bool allow) { pending->answer(allow); };
  static_cast<WebKitView*>(data)->PermissionRequested.emit(asked);
  if (!asked.later) pending->answer(asked.allow);
  return TRUE;
}

void WebKitView::onProgress(GObject*, GParamSpec*, gpointer data) {
  auto* self = static_cast<WebKitView*>(data);
  double p = webkit_web_view_get_estimated_load_progress(self->view_);
  // Scales the engine's 0.0 to 1.0 estimate to the whole-number range, for example 0.25 becomes
  // 250 of 1000.
  self->ProgressChange.emit(std::lround(p * kProgressMax), kProgressMax);
}

void WebKitView::onUri(GObject*, GParamSpec*, gpointer data) {
  auto* self = static_cast<WebKitView*>(data);
  self->LocationChange.emit(self->LocationURL());
}

void WebKitView::onTitle(GObject*, GParamSpec*, gpointer data) {
  auto* self = static_cast<WebKitView*>(data);
  const gchar* title = webkit_web_view_get_title(self->view_);
  // A null title is reported as an empty string.
  self->TitleChange.emit(title ? title : "");
}

// Status is emitted only when the link changes, so moving off a link emits one empty text and
// moving within the page emits nothing.
void WebKitView::onMouseTarget(WebKitWebView*, WebKitHitTestResult* hit, guint, gpointer data) {
  auto* self = static_cast<WebKitView*>(data);
  std::string link;
  if (webkit_hit_test_result_context_is_link(hit)) {
    const gchar* uri = webkit_hit_test_result_get_link_uri(hit);
    link = uri ? uri : "";
  }
  if (link != self->linkStatus_) {
    self->linkStatus_ = link;
    self->emitStatus(link);
  }
}

// The blocker refuses a window a link asks for as it refuses one a script
// asks for, so how the page asked is not passed on.
GtkWidget* WebKitView::onCreate(WebKitWebView*, WebKitNavigationAction*, gpointer data) {
  auto* self = static_cast<WebKitView*>(data);
  NewWindowRequest request;
  self->NewWindow2.emit(request);
  // Returning null refuses the window. Only a served port that is a WebKitView can hand its engine
  // view back; any other port also refuses.
  if (request.cancel || !request.served) return nullptr;
  auto* served = dynamic_cast<WebKitView*>(request.served);
  return served ? GTK_WIDGET(served->view_) : nullptr;
}

void WebKitView::onClose(WebKitWebView*, gpointer data) {
  auto* self = static_cast<WebKitView*>(data);
  bool cancel = false;
  // The cancel answer is not read here.
  self->WindowClosing.emit(false, cancel);
}

// While a pop-up is unshown, a size equal to its opener's is skipped. With a 1024x768 opener, a
// geometry of 1024x600 emits only the height of 600. Once the pop-up is shown, every positive size
// is passed on; zero sizes never are.
void WebKitView::onGeometry(GObject* props, GParamSpec*, gpointer data) {
  auto* self = static_cast<WebKitView*>(data);
  GdkRectangle geometry{};
  webkit_window_properties_get_geometry(WEBKIT_WINDOW_PROPERTIES(props), &geometry);
  self->WindowSetResizable.emit(
      webkit_window_properties_get_resizable(WEBKIT_WINDOW_PROPERTIES(props)));
  const bool opening = self->openerWidth_ >= 0 && !self->shown_;
  if (geometry.width > 0 && !(opening && geometry.width == self->openerWidth_))
    self->WindowSetWidth.emit(geometry.width);
  if (geometry.height > 0 && !(opening && geometry.height == self->openerHeight_))
    self->WindowSetHeight.emit(geometry.height);
}

// Only the signal is emitted; the termination reason is not passed on.
void WebKitView::onCrashed(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer data) {
  static_cast<WebKitView*>(data)->Crashed.emit();
}

}  // namespace vindel
