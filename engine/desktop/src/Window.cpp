/*
 * Opens a window with an OpenGL ES 2.0 context and runs the game in it. Each turn of run handles
 * the waiting events and, while the director animates, steps it and lets present build a frame,
 * which is shown only when it differs from the last or the window is stale. viewport fits the
 * design area into the frame buffer, and toDesign uses the same fit to turn the mouse's window
 * coordinates into the game's. draw and capture work on the back buffer without showing it.
 */
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "Renderer.h"
#include "engine/Desktop.h"
#include "engine/Input.h"
#include "engine/SystemDialog.h"
#include "engine/SystemMessage.h"

namespace tavik {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// After a stall the game goes on from where it was instead of leaping ahead.
constexpr float kLongestStep = 0.25f;

[[noreturn]] void failForNoDisplay() {
    throw WindowError("there is no display to open a window on: start the game from a desktop, or set DISPLAY");
}

// Video stays up until the process ends: graphics drivers do not unload cleanly.
void startVideo(bool offscreen) {
    if (offscreen) {
        // Only this priority beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        failForNoDisplay();
    }
    // Left to itself SDL falls back to a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        failForNoDisplay();
    }
}

SDL_Window* openWindow(const WindowOptions& options) {
    startVideo(options.offscreen);
    // SDL reads these when it loads the library and creates the window, so they come before both.
    // No depth buffer is needed, as quads are drawn in list order.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_LoadLibrary(nullptr);
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                            options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

void pressKey(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
        case SDLK_BACKSPACE: return keyboard::backspace();
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return keyboard::type("\n");
        // A held key repeats. Backspace and Return take the repeats, while Back and Menu are
        // pressed once.
        case SDLK_ESCAPE: return event.repeat ? void() : keys().press(Key::Back);
        case SDLK_APPLICATION:
        case SDLK_MENU: return event.repeat ? void() : keys().press(Key::Menu);
        default: return;
    }
}

void followKeyboard() {
    if (keyboard::isOpen() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        keyboard::isOpen() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

// A loader may raise a hundred at once: one dialog stands for them, and the console has them all.
void showSystemMessages() {
    // While the overlay shows anything, messages are left untaken for a later frame.
    if (!director().overlay().getChildren().empty()) {
        return;
    }
    if (const auto messages = takeSystemMessages(); !messages.empty()) {
        const std::string more =
            messages.size() > 1 ? "\n(" + std::to_string(messages.size() - 1) + " more on the console)" : "";
        showSystemDialog(messages.front().title, messages.front().text + more, {{"OK", {}}});
    }
}

}  // namespace

// In pixels of the frame buffer.
struct Window::Viewport {
    int width = 0;
    int height = 0;
    float scale = 1;
    Rect area;
};

Window::Window(const WindowOptions& options)
    : m_window(openWindow(options), SDL_DestroyWindow),
      m_context(m_window ? SDL_GL_CreateContext(m_window.get()) : nullptr, SDL_GL_DeleteContext) {
    // Without a window there is no context either, so this one test catches both failures.
    if (!m_context) {
        throw WindowError(std::string("OpenGL ES 2.0 is not available (") + SDL_GetError() +
                          "): install a graphics driver, such as the packages libegl-mesa0 and libgl1-mesa-dri");
    }
    SDL_GL_SetSwapInterval(0);  // the frame loop keeps its own pace
    m_renderer = std::make_unique<Renderer>();
}

Window::~Window() = default;

Window::Viewport Window::viewport() const {
    Viewport view;
    SDL_GL_GetDrawableSize(m_window.get(), &view.width, &view.height);
    // At least 1, so that scale is never 0: toDesign divides by it, also while the window has no
    // size.
    const Size whole{std::max(view.width, 1), std::max(view.height, 1)};
    // The smaller ratio fits the whole design: with room for 2 times its width and 3 times its
    // height, scale is 2 and margins are left above and below.
    view.scale = std::min(whole.width / kWindowSize.width, whole.height / kWindowSize.height);
    view.area = {whole.centre() - kWindowCentre * view.scale, kWindowSize * view.scale};
    return view;
}

Point Window::toDesign(int windowX, int windowY) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(m_window.get(), &width, &height);
    const Viewport view = viewport();
    // On a high-density screen the frame buffer is finer than the window: 1600 pixels over 800
    // units give 2. Window y runs down and design y up, so a click 100 below the top of a window
    // 600 high is 500 up, or 1000 pixels.
    const float pixelsPerUnit = static_cast<float>(view.width) / static_cast<float>(std::max(width, 1));
    return (Point(windowX, height - windowY) * pixelsPerUnit - view.area.origin) * (1 / view.scale);
}

void Window::run(Application& application) {
    if (!application.applicationDidFinishLaunching()) {
        return;
    }
    auto lastFrame = Clock::now();
    while (!director().hasEnded()) {
        if (!director().isAnimating()) {
            // Given no event to fill, SDL leaves it in the queue for handleEvents. The clock
            // starts anew, so the pause is not stepped.
            SDL_WaitEvent(nullptr);
            lastFrame = Clock::now();
        }
        handleEvents(application);
        if (director().isAnimating()) {
            const auto now = Clock::now();
            director().step(std::min(Seconds(now - std::exchange(lastFrame, now)).count(), kLongestStep));
            showSystemMessages();
            followKeyboard();
            present();
            // Sleeps for what is left of the interval: of 16 ms with 5 spent, 11. When none is
            // left it returns at once.
            std::this_thread::sleep_for(Seconds(director().getFrameInterval()) - (Clock::now() - now));
        }
    }
}

void Window::handleEvents(Application& application) {
    const auto setInBackground = [&](bool inBackground) {
        if (std::exchange(m_inBackground, inBackground) != inBackground) {
            touches().cancelled();
            inBackground ? application.applicationDidEnterBackground() : application.applicationWillEnterForeground();
        }
    };
    for (SDL_Event event; !director().hasEnded() && SDL_PollEvent(&event);) {
        const bool isButton = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
        if (isButton && event.button.button != SDL_BUTTON_LEFT) {
            continue;
        }
        switch (event.type) {
            case SDL_QUIT: director().shutDown(); break;
            case SDL_MOUSEBUTTONDOWN:
                // The margins are not part of the game, whatever lies clipped behind them.
                if (const Point at = toDesign(event.button.x, event.button.y); Rect({}, kWindowSize).contains(at)) {
                    touches().began(at);
                }
                break;
            // Motion and release count outside the design area too, so a touch begun inside can
            // end in the margins.
            case SDL_MOUSEMOTION: touches().moved(toDesign(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEBUTTONUP: touches().ended(toDesign(event.button.x, event.button.y)); break;
            case SDL_KEYDOWN: pressKey(event.key); break;
            case SDL_TEXTINPUT: keyboard::type(event.text.text); break;
            case SDL_WINDOWEVENT:
                // What the window shows may be lost or of another size, so present draws again
                // even an unchanged frame.
                m_stale = true;
                setInBackground((SDL_GetWindowFlags(m_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0);
                break;
            default: break;
        }
    }
}

// The last frame stays up while the pictures of the next are decoded, so that a screen appears whole.
void Window::present() {
    const Viewport view = viewport();
    director().buildFrame(m_frame, view.scale);
    // When pictures are still missing, m_stale and m_shown stay as they are, so the next turn
    // tries again.
    if ((m_stale || m_frame != m_shown) && m_renderer->prepare(m_frame)) {
        m_renderer->draw(m_frame, view.area);
        SDL_GL_SwapWindow(m_window.get());
        std::swap(m_frame, m_shown);
        m_stale = false;
    }
}

void Window::draw(const DrawList& frame) {
    m_renderer->draw(frame, viewport().area);
    glFinish();
    // The back buffer was overwritten and not swapped, so present must draw anew even if its frame
    // equals m_shown.
    m_stale = true;
}

bool Window::drawWhenReady(const DrawList& frame) {
    if (!m_renderer->prepare(frame)) {
        return false;
    }
    draw(frame);
    return true;
}

Image Window::capture() {
    const Viewport view = viewport();
    director().buildFrame(m_frame, view.scale);
    draw(m_frame);

    const std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * view.width;
    Image image{view.width, view.height, std::vector<std::uint8_t>(rowBytes * view.height)};
    for (int row = 0; row < view.height; ++row) {
        // OpenGL counts rows from the bottom and the image from the top: of 600 rows, row 0 reads
        // y = 599.
        glReadPixels(0, view.height - 1 - row, view.width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &image.pixels[row * rowBytes]);
    }
    return image;
}

}  // namespace tavik
