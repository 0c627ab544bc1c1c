#pragma once

#include <GLES2/gl2.h>

#include <map>
#include <memory>
#include <vector>

#include "PictureQueue.h"
#include "engine/Canvas.h"

namespace tavik {

// Draws a list of quads through the current OpenGL ES 2.0 context, each run of like quads in one call.
class Renderer {
public:
    Renderer();

    // Sets the pictures of the list decoding that are not yet, and uploads those that are done. True when every
    // picture of the list is there to draw.
    bool prepare(const DrawList& list);
    // `area` is where the design area lies in the frame buffer, in pixels. Waits for the pictures of the list.
    void draw(const DrawList& list, const Rect& area);

private:
    struct GpuVertex {
        Point position;
        Point uv;
        std::array<GLubyte, 4> colour;
    };
    struct Uploaded;
    using Garbage = std::vector<GLuint>;

    void append(const Quad& quad);
    void flush(const Quad& like, const Rect& area);
    GLuint program(const Shader* shader);
    GLuint textureName(const TexturePtr& texture);
    void adopt(const Texture& texture, Image image);
    void uploadDecoded(bool all);
    void freeIdleTextures();

    // Textures may die after the renderer has, so they only leave their names here.
    std::shared_ptr<Garbage> m_garbage = std::make_shared<Garbage>();
    std::map<const Shader*, GLuint> m_programs;
    std::vector<GpuVertex> m_vertices;
    std::vector<std::weak_ptr<const Texture>> m_fromFiles;
    long m_frame = 0;
    PictureQueue m_pictures;
    TexturePtr m_white = std::make_shared<Texture>(Texture{.image = {1, 1, {255, 255, 255, 255}}});
};

}  // namespace tavik
