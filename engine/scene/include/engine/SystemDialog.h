#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tavik {

struct DialogButton {
    std::string caption;
    std::function<void()> action;
};

// A plain modal dialog over the game, as the operating system or a platform kit would show. It returns at once and
// needs no asset. Any button closes it.
void showSystemDialog(const std::string& title, const std::string& text, const std::vector<DialogButton>& buttons);

}  // namespace tavik
