/*
 * Shows a modal SDL message box with two buttons and reduces its outcome to a bool that is true
 * only for the quit button.
 */
#include "engine/platform/QuitQuestion.h"

#include <SDL.h>

namespace wd {

bool QuitQuestion::Ask(SDL_Window* window, bool japanese) {
    enum Answer { kStay = 0, kQuit = 1 };
    // Escape maps to staying, so a second press of the key backs out; Return confirms quitting.
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kStay, japanese ? "つづける" : "Keep playing"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kQuit, japanese ? "おわる" : "Quit"},
    };
    SDL_MessageBoxData question{};
    question.flags = SDL_MESSAGEBOX_INFORMATION;
    question.window = window;
    question.title = "Whisker Drift";
    question.message = japanese ? "ゲームをおわりますか?" : "Quit Whisker Drift?";
    question.numbuttons = SDL_arraysize(buttons);
    question.buttons = buttons;
    int answer = kStay;
    if (SDL_ShowMessageBox(&question, &answer) != 0) return false;
    // A dialog closed without a button yields no kQuit, so it counts as staying.
    return answer == kQuit;
}

}  // namespace wd
