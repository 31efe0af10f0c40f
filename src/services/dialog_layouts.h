// Where the dialogs and their parts lie, in character cells. Parts count from the client area of their window.
#pragma once

#include <string_view>

#include "kit/geometry.h"

namespace kpt {

// The place of something that is one line high.
struct Spot {
  int left = 0;
  int top = 0;
  int width = 0;
};

// The box grows with its text, and its buttons stand on its last line.
struct MessageBoxLayout {
  Spot onlyOk{.left = 16, .width = 10};
  Spot ok{.left = 6, .width = 12};
  Spot cancel{.left = 24, .width = 12};
};

struct YesNoLayout {
  kit::Rect window{15, 8, 45, 6};
  Spot question{2, 1, 40};
  Spot yes{8, 3, 12};
  Spot no{24, 3, 12};
};

struct PasswordLayout {
  kit::Rect window{20, 8, 40, 5};
  Spot prompt{2, 0, 25};
  Spot field{2, 2, 13};
};

struct ExitLayout {
  kit::Size window{36, 6};  // Centred.
  Spot text{1, 1, 32};
  Spot ok{4, 3, 12};
  Spot cancel{20, 3, 12};
};

struct RadioWindowLayout {
  Spot progressBar{2, 5, 55};  // Its scale stands on the next line.
  Spot portNumber{26, 7, 4};
  Spot button{40, 8, 12};
};

struct FileWindowLayout {
  Spot name{20, 1, 34};
  Spot directory{21, 2, 34};
};

struct ColourManagerLayout {
  Spot ok{56, 2, 12};
  Spot cancel{56, 4, 12};
  Spot exit{56, 6, 12};
  kit::Rect sample{1, 1, 54, 12};
  // Within the sample.
  Spot selectable{1, 1, 20};
  Spot nonSelectable{22, 1, 20};
  Spot click{43, 1, 9};
  int longestText = 20;
};

struct DialogLayouts {
  MessageBoxLayout messageBox;
  YesNoLayout yesNo;
  PasswordLayout password;
  FileWindowLayout file;
  ExitLayout exit;
  ColourManagerLayout colourManager;
  RadioWindowLayout radio;
  std::string_view printItem = "&Print";  // In the menu bar of every window that prints.
};

}  // namespace kpt
