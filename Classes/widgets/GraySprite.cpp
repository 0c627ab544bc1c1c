/*
 * Draws a sprite through a fragment shader that turns its colours to grey and keeps its alpha.
 */
#include "widgets/GraySprite.h"

namespace tavik {
namespace {

// The weights add up to 1, so white stays white, while pure red becomes a grey of 0.299.
constexpr Shader kGreyShader{R"(
precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a);
})"};

}  // namespace

BYGraySprite::BYGraySprite() {
    setShader(&kGreyShader);
}

BYGraySprite* BYGraySprite::create(std::string_view path) {
    auto* picture = make<BYGraySprite>();
    return picture->setPicture(path) ? picture : nullptr;
}

BYGraySprite* BYGraySprite::createInitWithSpriteFrame(const FramePtr& frame) {
    // A missing frame yields null, so callers check the result as with `create`.
    if (!frame) {
        return nullptr;
    }
    auto* picture = make<BYGraySprite>();
    picture->setFrame(frame);
    return picture;
}

}  // namespace tavik
