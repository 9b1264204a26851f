#pragma once

#include "dialogs/PageSettingDialog.h"

namespace vindel {

// "Endre startside": the address the browser opens with and goes to with
// the home button.
class frmStartside : public PageSettingDialog {
 public:
  explicit frmStartside(Settings settings = Settings());
};

}  // namespace vindel
