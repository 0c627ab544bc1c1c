/*
 * Draws quads in list order, gathering the vertices of neighbours that are alike and sending each
 * run as one call. Pictures from files go through the queue: prepare asks for them and uploads
 * what is done, and draw waits for the rest. What is uploaded belongs to its Texture and, on being
 * let go, leaves its GL name in m_garbage for a later draw to delete. The GL context must be
 * current from the constructor on.
 */
#include "Renderer.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

#include "engine/Log.h"

namespace tavik {
namespace {

enum Attribute : GLuint { kPosition, kColour, kTexCoord };

// Design coordinates run from 0 to u_designSize and come out as -1 to 1: a point halfway across
// gives 0.5 * 2 - 1 = 0, the centre.
constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec2 u_designSize;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position / u_designSize * 2.0 - 1.0, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// Half-precision coordinates could not tell the texels of an atlas apart.
constexpr Shader kPlainShader{R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); })"};

void attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 512> why{};
        glGetShaderInfoLog(shader, why.size(), nullptr, why.data());
        logLine("a shader does not compile: ", why.data());
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint link(const Shader& shader) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, kVertexSource);
    attach(program, GL_FRAGMENT_SHADER, shader.fragmentSource);
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColour, "a_color");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glLinkProgram(program);
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "u_designSize"), kWindowSize.width, kWindowSize.height);
    return program;
}

GLuint upload(Image image) {
    // A picture that could not be decoded becomes one transparent pixel. It then counts as
    // uploaded, so it is not queued again each frame.
    if (image.pixels.empty()) {
        image = {1, 1, {0, 0, 0, 0}};
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    return name;
}

GLint rounded(float pixels) {
    return static_cast<GLint>(std::lround(pixels));
}

bool isUndecoded(const Texture* texture) {
    return texture && !texture->uploaded && !texture->file.empty();
}

// A screen that opens brings dozens of pictures at once, so they are decoded side by side.
unsigned decoders() {
    constexpr unsigned kMost = 4;
    // hardware_concurrency may give 0 when it cannot tell, hence the lower bound: 0 gives 1
    // thread, 6 give 3, 16 give 4.
    return std::clamp(std::thread::hardware_concurrency() / 2, 1U, kMost);
}

// Opacity, colour and blending may differ within a run, since append writes them into each vertex.
bool drawnAlike(const Quad& a, const Quad& b) {
    return a.texture == b.texture && a.paint.shader == b.paint.shader && a.clip == b.clip;
}

}  // namespace

struct Renderer::Uploaded {
    Uploaded(GLuint uploaded, std::shared_ptr<Garbage> bin) : name(uploaded), garbage(std::move(bin)) {}
    ~Uploaded() { garbage->push_back(name); }

    GLuint name;
    std::shared_ptr<Garbage> garbage;
    long lastFrame = 0;
};

Renderer::Renderer() : m_pictures(decoders()) {
    // Pictures of many megabytes come and go with the screens. Left to itself the allocator soon keeps them in its
    // heap, which the gaps they leave make grow for good; mapped each by itself, one gives its memory back as it goes.
    constexpr int kMappedBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kMappedBytes);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Attribute attribute : {kPosition, kColour, kTexCoord}) {
        glEnableVertexAttribArray(attribute);
    }
}

bool Renderer::prepare(const DrawList& list) {
    bool ready = true;
    for (const Quad& quad : list) {
        if (isUndecoded(quad.texture.get())) {
            m_pictures.want(quad.texture);
            ready = false;
        }
    }
    if (ready) {
        return true;
    }
    uploadDecoded(false);
    return std::ranges::none_of(list, [](const Quad& quad) { return isUndecoded(quad.texture.get()); });
}

void Renderer::draw(const DrawList& list, const Rect& area) {
    ++m_frame;
    // Before prepare, so that an idle picture of this very list is freed first and then queued
    // again. The other way round it would be drawn blank.
    freeIdleTextures();
    if (!prepare(list)) {
        uploadDecoded(true);
    }

    glViewport(rounded(area.left()), rounded(area.bottom()), rounded(area.size.width), rounded(area.size.height));
    // glClear keeps to the scissor rectangle, so the test is off while the margins are cleared
    // too.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    for (std::size_t i = 0; i < list.size(); ++i) {
        append(list[i]);
        // Quads blend in list order, so only neighbours are joined: textures A, A, B, A take three
        // calls.
        if (i + 1 == list.size() || !drawnAlike(list[i], list[i + 1])) {
            flush(list[i], area);
        }
    }
}

// With premultiplied colours an alpha of 0 adds, so one blend function serves both kinds of blending.
void Renderer::append(const Quad& quad) {
    const Paint& paint = quad.paint;
    // The colour is scaled by the opacity as well as the alpha, as premultiplied blending needs:
    // 200 at opacity 128 gives 100.
    const auto faded = [&](int channel) { return static_cast<GLubyte>(channel * paint.opacity / 255); };
    const std::array colour{faded(paint.colour.red), faded(paint.colour.green), faded(paint.colour.blue),
                            faded(paint.blend == Blend::Additive ? 0 : 255)};
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        m_vertices.push_back({quad.corners[corner].position, quad.corners[corner].uv, colour});
    }
}

void Renderer::flush(const Quad& like, const Rect& area) {
    const float scale = area.size.width / kWindowSize.width;
    const Rect clip{area.origin + like.clip.origin * scale, like.clip.size * scale};
    // Both edges are rounded, not the size, so clips that share an edge meet without a gap: 10.4
    // to 20.6 becomes 10 to 21, 11 pixels wide.
    glScissor(rounded(clip.left()), rounded(clip.bottom()), rounded(clip.right()) - rounded(clip.left()),
              rounded(clip.top()) - rounded(clip.bottom()));
    glUseProgram(program(like.paint.shader ? like.paint.shader : &kPlainShader));
    glBindTexture(GL_TEXTURE_2D, textureName(like.texture ? like.texture : m_white));

    // The pointers lead into m_vertices itself, which glDrawArrays reads, so it is cleared only
    // afterwards. It is never empty here, as draw appends before each flush.
    const GpuVertex& first = m_vertices.front();
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
    glVertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.colour);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
    m_vertices.clear();
}

GLuint Renderer::program(const Shader* shader) {
    // A new entry starts at 0, which is no program's name. The key is the address, so a Shader
    // must stay where it is while the renderer lives.
    GLuint& linked = m_programs[shader];
    if (linked == 0) {
        linked = link(*shader);
    }
    return linked;
}

// Pictures that were decoded for a frame that never came are uploaded all the same, so that none lingers.
void Renderer::uploadDecoded(bool all) {
    for (PictureQueue::Decoded& decoded : m_pictures.take(all)) {
        if (!decoded.texture->uploaded) {
            adopt(*decoded.texture, std::move(decoded.image));
            m_fromFiles.push_back(decoded.texture);
        }
    }
}

void Renderer::adopt(const Texture& texture, Image image) {
    texture.uploaded = std::make_shared<Uploaded>(upload(std::move(image)), m_garbage);
    // Counts as drawn now: left at 0, a picture uploaded ahead of its drawing could look idle at
    // once.
    static_cast<Uploaded*>(texture.uploaded.get())->lastFrame = m_frame;
}

GLuint Renderer::textureName(const TexturePtr& texture) {
    if (!texture->uploaded) {
        // A texture made in memory gives up its pixels here. As they cannot be decoded again, it
        // is not put in m_fromFiles and is never freed as idle.
        adopt(*texture, std::exchange(texture->image, {}));
    }
    auto& uploaded = *static_cast<Uploaded*>(texture->uploaded.get());
    uploaded.lastFrame = m_frame;
    return uploaded.name;
}

// The caches keep every picture of every screen visited. One that has not been drawn for a while gives its pixels
// back, and is decoded again if it returns.
void Renderer::freeIdleTextures() {
    constexpr long kIdleFrames = 1200;
    const auto idle = std::erase_if(m_fromFiles, [this](const std::weak_ptr<const Texture>& entry) {
        const TexturePtr texture = entry.lock();
        // m_frame counts draws, not time: a picture last drawn in frame 100 goes in frame 1301.
        if (texture && m_frame - static_cast<Uploaded*>(texture->uploaded.get())->lastFrame > kIdleFrames) {
            texture->uploaded.reset();
        }
        return !texture || !texture->uploaded;
    });
    // After the sweep, as each texture let go there adds its name to m_garbage.
    glDeleteTextures(static_cast<GLsizei>(m_garbage->size()), m_garbage->data());
    m_garbage->clear();
    if (idle > 0) {
        malloc_trim(0);
    }
}

}  // namespace tavik
