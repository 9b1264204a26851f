#pragma once

#include <gtkmm/window.h>

#include <webkit2/webkit2.h>
#include <functional>

#include "web/WebViewPort.h"
#include "web/core/ScriptDialogGuard.h"

namespace vindel {

// The web view port over WebKitGTK. This file and its .cpp are the only
// places that see the engine's own types.
class WebKitView : public WebViewPort {
 public:
  // A view in the program's web context.
  WebKitView();
  // A view in a context of its own (see EngineContext.h).
  explicit WebKitView(WebKitWebContext* context);
  ~WebKitView() override;
  WebKitView(const WebKitView&) = delete;
  WebKitView& operator=(const WebKitView&) = delete;

  Gtk::Widget& widget() override;
  void Navigate(const std::string& address) override;
  bool GoBack() override;
  bool GoForward() override;
  void Stop() override;
  void Refresh() override;
  bool ExecWB(PageCommand command) override;
  void GrabFocus() override;
  std::string LocationURL() const override;
  std::string LocationName() const override;
  bool Busy() const override;
  std::unique_ptr<WebViewPort> createRelatedView() override;
  std::string lastError() const override { return lastError_; }
  std::string loadFailureText() const override { return failureText_; }
  void Find(const std::string& text, bool matchCase, bool backwards) override;
  void FindFinish() override;
  void setZoom(double level, bool textOnly) override;
  double zoom() const override;
  void leaveFullScreen() override;
  void selectionBounds(SelectionBounds done) override;

  void runScript(const std::string& script) override;

  // Applies the engine settings of the settings store to every view: JavaScript
  // and pictures to each view in a window, the cookie policy to the process's
  // web context.
  static void applyStoredSettings();
  // Clears the cookies, the cache and the other website data (local
  // storage, IndexedDB, HSTS ...); done(ok) runs once the engine has finished
  // (not at all when the slot's object has gone by then).
  static void clearCookiesAndCache(sigc::slot<void, bool> done);
  // The process's one web context, with its data and cache folders.
  static WebKitWebContext* context();
  // Tracking prevention makes or opens its database when it is switched on,
  // which competes with the program's first page. A first page of this
  // computer (no sites to track, and third-party cookies refused meanwhile)
  // gets it switched on once a page has loaded, or as soon as another site
  // is asked for. Before the context is made; true when it holds.
  static bool holdTrackingPreventionForLocalPage(const std::string& firstAddress);

  WebKitWebView* engineView() const { return view_; }
  // The port over an engine view of this program, if it has one.
  static WebKitView* of(WebKitWebView* view);
  // A failed load of the page that this view was asked for, told as any
  // other failed load (a download that could not start).
  void reportLoadFailure(const std::string& url, int code);

 private:
  explicit WebKitView(WebKitWebView* view);
  void connectSignals();
  static void releaseTrackingPrevention();
  void setupSettings();

  static void onLoadChanged(WebKitWebView*, WebKitLoadEvent, gpointer self);
  static gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError*, gpointer self);
  static gboolean onTlsFailed(WebKitWebView*, gchar* uri, GTlsCertificate*, GTlsCertificateFlags,
                              gpointer self);
  static void onProgress(GObject*, GParamSpec*, gpointer self);
  static void onTitle(GObject*, GParamSpec*, gpointer self);
  static void onUri(GObject*, GParamSpec*, gpointer self);
  static void onMouseTarget(WebKitWebView*, WebKitHitTestResult*, guint, gpointer self);
  static GtkWidget* onCreate(WebKitWebView*, WebKitNavigationAction*, gpointer self);
  static void onClose(WebKitWebView*, gpointer self);
  static void onGeometry(GObject*, GParamSpec*, gpointer self);
  static void onCrashed(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer self);
  static gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision*, WebKitPolicyDecisionType,
                                 gpointer self);
  static gboolean onPermission(WebKitWebView*, WebKitPermissionRequest*, gpointer self);
  static gboolean onScriptDialog(WebKitWebView*, WebKitScriptDialog*, gpointer self);

  void emitStatus(const std::string& text);
  Gtk::Window* toplevel() const;
  // Every failed load of the page is told once, after the engine is back on
  // the page it had.
  void fail(const std::string& url, int code, const std::string& text = "");
  void reportLater();
  void reportWhenShown();
  // The address the engine replaced with an empty page it committed instead.
  std::string replacedByEmptyPage(const std::string& committed) const;

  WebKitWebView* view_ = nullptr;
  Gtk::Widget* widget_ = nullptr;
  std::string linkStatus_;
  bool loading_ = false;
  std::string lastError_;
  bool failed_ = false;  // the last load failed; cleared when another starts
  std::string failureText_;
  std::string lastReported_;  // until the user loads again
  std::function<void()> pendingReport_;
  // A pop-up's view: until it is shown, a size equal to the opener window's
  // is the engine's default for a size the page did not ask for.
  int openerWidth_ = -1, openerHeight_ = -1;
  bool shown_ = false;
  ScriptDialogGuard dialogGuard_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vindel
