#pragma once

#include "dialogs/PageSettingDialog.h"

namespace vindel {

// "Endre søkeside": the address the search button goes to.
class frmSokeside : public PageSettingDialog {
 public:
  explicit frmSokeside(Settings settings = Settings());
};

}  // namespace vindel
