#pragma once

#include "fields/wn_page.h"
#include "frame/help/help_file.h"
#include "kit/text_view.h"

namespace kpt {

// Shows a help topic. While it is open the fields beneath run no checks.
class WN_HELP final : public WN_PAGE {
 public:
  explicit WN_HELP(Services& services);

  void SetTopic(HelpTopic topic);

  kit::Reply Event(const kit::Event& event) override;

 private:
  kit::TextView& text_;
};

}  // namespace kpt
