#pragma once

#include <gtkmm/label.h>

#include <memory>
#include <string>

namespace vindel {

class frmBrowser;
namespace controls {
class SkinForm;
}

// The skinned parts of the browser window: the gradient toolbar with its
// picture buttons and separator lines, the Go button, the gradient status
// bar with its labels and progress bar, and the pop-up warning bar.
class BrowserChrome {
 public:
  static constexpr int kToolbarHeight = 43;
  static constexpr int kStatusHeight = 19;

  explicit BrowserChrome(frmBrowser& window);
  ~BrowserChrome();

  void placeInto(controls::SkinForm& client);
  void layoutFor(int clientWidth, int clientHeight);
  // Toolbar, Go and warning pictures from the program's picture folder.
  void loadPictures(const std::string& resFolder);

  void showProgress(bool visible);
  void setProgress(long value, long maximum);
  bool progressVisible() const;

  int toolbarHeight() const { return kToolbarHeight; }
  // The toolbar, "Gå" and the status bar; a page filling the screen hides them.
  void showBars(bool visible);

  // The pop-up warning bar and the "Hindre PopUp" button with its line.
  void showWarningBar(bool visible);
  bool warningBarVisible() const;
  void showBlockAgain(bool visible);
  bool blockAgainVisible() const;

  struct Parts;
  Parts& parts() { return *parts_; }

 private:
  frmBrowser& window_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace vindel
