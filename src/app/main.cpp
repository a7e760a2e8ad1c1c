/*
 * Hands the desktop host the title, the icon and the game's callbacks.
 */
#include "app/Game.h"
#include "engine/host/Desktop.h"

int main() {
    return Vantor::RunOnDesktop({"Harborview", "pictures/icon.png", MTR::StartGame, MTR::PictureFailedLine});
}
