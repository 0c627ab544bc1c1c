#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/Platform.h"

struct SDL_Window;

namespace tavik {

class Renderer;

std::unique_ptr<TextEngine> makePangoText();
// The device opens when it is first used; without one everything is silent.
std::unique_ptr<AudioDevice> makeMixerAudio();

// Its message names the cause and the cure.
struct WindowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title;
    int width = static_cast<int>(kWindowSize.width);
    int height = static_cast<int>(kWindowSize.height);
    bool offscreen = false;  // needs no display
};

// A resizable OpenGL ES window that shows the design area whole. One a process.
class Window {
public:
    // Throws WindowError.
    explicit Window(const WindowOptions& options);
    ~Window();

    // Launches the application and runs frames until the director ends or the window is closed.
    void run(Application& application);

    // Draws a frame, and waits until it is drawn, without showing it.
    void draw(const DrawList& frame);
    // Draws it as the window's own frames are drawn: not while any of its pictures is still being decoded.
    bool drawWhenReady(const DrawList& frame);
    // Draws the director's current frame and reads it back.
    Image capture();

private:
    struct Viewport;

    Viewport viewport() const;
    Point toDesign(int windowX, int windowY) const;
    void handleEvents(Application& application);
    void present();

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
    std::unique_ptr<Renderer> m_renderer;
    DrawList m_frame;
    DrawList m_shown;
    bool m_stale = true;
    bool m_inBackground = false;
};

bool savePng(const Image& image, const std::string& path);
// The texture's file, or when that is damaged the first copy in the folders that follow which can be decoded.
// Empty when none can.
Image decodeTexture(const Texture& texture);

}  // namespace tavik
