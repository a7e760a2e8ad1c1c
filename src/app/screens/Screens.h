#pragma once

namespace MTR {

class Gui;

/// The layouts. Each adds its screens' states and views.
namespace Screens {

void AddMessagePopups(Gui& gui);

} // namespace Screens
} // namespace MTR
