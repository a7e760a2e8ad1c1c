#pragma once

#include "engine/base/Event.h"
#include "engine/base/Geometry.h"

/// The surface the game is drawn on, in real pixels. Screen points count from its bottom left, y up.
namespace Vantor::Screen {

constexpr int DefaultWidth = 1280;
constexpr int DefaultHeight = 720;
constexpr float DefaultDpi = 96;

int Width();
int Height();
Vector2 Size();
float Dpi();

/// With the new width and height; raised between frames.
Event<int, int>& Resized();

// For the host

void SetSize(int width, int height);
void SetDpi(float dpi);

} // namespace Vantor::Screen
