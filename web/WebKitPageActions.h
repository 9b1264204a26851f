#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "web/WebViewPort.h"

namespace Gtk {
class Window;
}

namespace vindel::pageactions {

// The page commands of the browser window over the engine. Each returns false
// when the command could not be carried out; `error` then says why.
bool saveAs(WebKitWebView* view, Gtk::Window* parent);
bool print(WebKitWebView* view, Gtk::Window* parent);
bool pageSetup(Gtk::Window* parent);
bool printPreview(WebKitWebView* view, Gtk::Window* parent, std::string& error,
                  std::unique_ptr<WebViewPort> previewView);
bool properties(WebKitWebView* view, Gtk::Window* parent);

// Downloads of the web context: a response the view cannot show is saved
// where the user chooses, with its progress shown.
void attachDownloads(WebKitWebContext* context);

// Where a download goes: the user's choice, or nothing to cancel it. Tests
// answer in place of the file chooser.
using DownloadChooser = std::function<std::optional<std::string>(const std::string& suggested)>;
void setDownloadChooserForTesting(DownloadChooser chooser);

// Lets a view hand responses it cannot show over to the download handling.
void routeUnshowableResponses(WebKitWebView* view);

// The engine's developer tools for the view's page, always in a window of
// their own so that the browser window keeps its layout.
void inspect(WebKitWebView* view);
// The page's context menu offers the developer tools as "Inspiser element",
// and they open the same way as from inspect().
void nameInspectItem(WebKitWebView* view);

// The folder a save dialog starts in: the last one used, else the user's
// download folder, else the home folder; never the working directory.
std::string startFolder();

}  // namespace vindel::pageactions
