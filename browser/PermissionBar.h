#pragma once

#include <gtkmm/label.h>

#include <string>

#include "controls/wvCommand.h"
#include "controls/wvShadeBox.h"
#include "controls/wvTButton.h"
#include "web/core/SitePermissions.h"

namespace vindel {

// The question a page's request puts to the user, over the top of the page
// in the look of the pop-up warning bar: what the site asks for, "Tillat" and
// "Avslå".
class PermissionBar : public PermissionAsker::Display {
 public:
  static constexpr int kHeight = 31;

  PermissionBar();

  controls::wvShadeBox& widget() { return bar_; }
  // The warning picture from the program's picture folder.
  void loadPicture(const std::string& resFolder);
  std::string question() const { return question_.get_text(); }
  controls::wvCommand& cmdTillat() { return tillat_; }
  controls::wvCommand& cmdAvsla() { return avsla_; }
  // The bar came or went: the page gives it room.
  sigc::signal<void()>& signal_changed() { return changed_; }

  void ask(const std::string& question) override;
  void done() override;

 private:
  controls::wvShadeBox bar_{"wvTillatelse"};
  controls::wvTButton picture_{"wvTillatelseBilde"};
  Gtk::Label question_;
  controls::wvCommand tillat_{"wvbTillat"};
  controls::wvCommand avsla_{"wvbAvsla"};
  sigc::signal<void()> changed_;
};

}  // namespace vindel
