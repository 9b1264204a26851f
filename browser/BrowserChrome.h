#pragma once

#include <gtkmm/drawingarea.h>
#include <gtkmm/progressbar.h>

#include <array>
#include <memory>

#include "controls/FormLayout.h"

namespace vindel {

class frmBrowser;

// The skinned parts of the browser window: the gradient toolbar with its
// picture buttons and separator lines, the Go button, the gradient status
// bar with its labels and progress bar, and the pop-up warning bar.
class BrowserChrome {
 public:
  explicit BrowserChrome(frmBrowser& window);
  ~BrowserChrome();

  void placeInto(FormLayout& client);
  void layoutFor(int clientWidth, int clientHeight);
  void loadPictures(const std::string& resFolder);

  void showProgress(bool visible);
  void setProgress(long value, long maximum);
  bool progressVisible() const;

  int toolbarHeight() const { return 43; }

  // The pop-up warning bar and the "Hindre PopUp" button with its line.
  void showWarningBar(bool visible);
  bool warningBarVisible() const;
  void showBlockAgain(bool visible);
  bool blockAgainVisible() const;

 private:
  frmBrowser& window_;
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace vindel
