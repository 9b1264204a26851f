#pragma once

#include <gtkmm/widget.h>
#include <sigc++/signal.h>

#include <functional>
#include <memory>
#include <string>

namespace vindel {

// The page commands the browser window runs on its web view.
enum class PageCommand {
  SaveAs,
  Print,
  PrintPreview,
  PageSetup,
  Properties,
  Copy,
  Paste,
  SelectAll,
  // The engine's developer tools for the page, in a window of their own.
  Inspect,
};

class WebViewPort;

// A page asks for a new window. The handler either leaves it refused or
// clears `cancel` and names a view made with createRelatedView() of the
// opener (owned by the window that shows it), in which the new page loads.
struct NewWindowRequest {
  bool cancel = true;
  WebViewPort* served = nullptr;
};

// A page asks for something the user must allow (location, notifications,
// camera ...). Refused unless a handler sets `allow`.
// The handler either sets `allow` at once, or keeps `answer` and sets
// `later` to answer when the user has decided; an answer never given is a no.
struct PermissionRequest {
  std::string kind;  // "geolocation", "notifications", "camera", "clipboard", ... or "other"
  std::string uri;   // the page that asks
  bool allow = false;
  bool later = false;
  std::function<void(bool allow)> answer;
};

// The only way the browser window talks to its web engine. One implementation
// wraps WebKitWebView; tests use a scripted double.
class WebViewPort {
 public:
  virtual ~WebViewPort() = default;

  virtual Gtk::Widget& widget() = 0;

  virtual void Navigate(const std::string& address) = 0;
  // False when there is nothing to go back or forward to.
  virtual bool GoBack() = 0;
  virtual bool GoForward() = 0;
  virtual void Stop() = 0;
  virtual void Refresh() = 0;
  // False when the command could not be carried out.
  virtual bool ExecWB(PageCommand command) = 0;
  virtual void GrabFocus() = 0;

  virtual std::string LocationURL() const = 0;
  virtual std::string LocationName() const = 0;
  virtual bool Busy() const = 0;

  // The description of the last ExecWB failure.
  virtual std::string lastError() const { return {}; }

  // What the last NavigateError needs said beyond the usual load-error text
  // (what is wrong with a server's certificate); empty when the usual text
  // says it.
  virtual std::string loadFailureText() const { return {}; }

  // Searches the page; the result arrives as FindResult.
  virtual void Find(const std::string& text, bool matchCase, bool backwards) = 0;
  virtual void FindFinish() = 0;

  // Runs a function of the page's own script (pages of our own, such as the
  // tip page). Loading a "javascript:" address would run it too, but leaves
  // the engine reporting a load that never ends; doubles record it that way.
  virtual void runScript(const std::string& script) { Navigate("javascript:" + script); }

  // Page zoom (1.0 is 100 %); text only leaves pictures at their size.
  virtual void setZoom(double level, bool textOnly) = 0;
  virtual double zoom() const = 0;
  // Where the text the last Find selected lies in the view, in the view's
  // pixels; `found` is false when nothing is selected.
  using SelectionBounds = std::function<void(bool found, int x, int y, int width, int height)>;
  virtual void selectionBounds(SelectionBounds done) { done(false, 0, 0, 0, 0); }
  // Ends a page's own full-screen mode.
  virtual void leaveFullScreen() {}

  // A view that shares this one's web process; the engine only lets a page's
  // pop-up load into a view made this way.
  virtual std::unique_ptr<WebViewPort> createRelatedView() = 0;

  // Events, named as the window's handlers know them.
  sigc::signal<void(const std::string&)> StatusTextChange;
  sigc::signal<void(long progress, long progressMax)> ProgressChange;
  sigc::signal<void()> DownloadComplete;
  sigc::signal<void(const std::string&)> TitleChange;
  sigc::signal<void(NewWindowRequest&)> NewWindow2;
  sigc::signal<void(bool)> WindowSetResizable;
  sigc::signal<void(int)> WindowSetWidth;
  sigc::signal<void(int)> WindowSetHeight;
  sigc::signal<void(bool isChildWindow, bool& cancel)> WindowClosing;
  sigc::signal<void(const std::string& url, int statusCode)> NavigateError;
  // The page's engine process went away; the view shows nothing until reloaded.
  sigc::signal<void()> Crashed;
  // A view made for a page's pop-up has its first content and can be shown.
  sigc::signal<void()> ReadyToShow;
  // The outcome of Find: whether the text was found.
  sigc::signal<void(bool found)> FindResult;
  // How many matches a new search found.
  sigc::signal<void(unsigned count)> FindMatches;
  // The address the view shows changed (a new page is committing).
  sigc::signal<void(const std::string&)> LocationChange;
  // The page asks to fill the screen (true) or to leave it (false).
  sigc::signal<void(bool)> FullScreenRequest;
  // A page asks for something the user must allow.
  sigc::signal<void(PermissionRequest&)> PermissionRequested;
  // The page shows alert, confirm or prompt again and again: stop = true
  // answers its dialogs as dismissed until another page is shown.
  sigc::signal<void(bool& stop)> DialogsRepeating;
};

}  // namespace vindel
