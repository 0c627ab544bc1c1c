#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Texture.h"

namespace tavik {

// Decodes the files of textures on worker threads, the largest first, so that a screen that opens does not hold up
// the frames. The workers sleep while there is nothing to decode.
class PictureQueue {
public:
    struct Decoded {
        TexturePtr texture;
        Image image;
    };

    explicit PictureQueue(unsigned workers);

    // Does nothing for a texture already queued, being decoded or decoded and not yet taken.
    void want(const TexturePtr& texture);
    // Hands over what is decoded; with `all`, first waits until nothing is left to decode.
    std::vector<Decoded> take(bool all);

private:
    void work(const std::stop_token& stop);
    bool isKnown(const Texture* texture) const;

    mutable std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::vector<TexturePtr> m_queued;
    std::vector<TexturePtr> m_decoding;
    std::vector<Decoded> m_decoded;
    std::vector<std::jthread> m_workers;  // last, so that they stop and finish before the rest goes
};

}  // namespace tavik
