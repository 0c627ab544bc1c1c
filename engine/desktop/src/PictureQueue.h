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
    // Lets the picture that each worker is decoding finish, and drops the rest.
    ~PictureQueue();
    PictureQueue(const PictureQueue&) = delete;
    PictureQueue& operator=(const PictureQueue&) = delete;

    // Does nothing for a texture already queued, being decoded or decoded and not yet taken.
    void want(const TexturePtr& texture);
    // Hands over what is decoded; with `all`, first waits until nothing is left to decode.
    std::vector<Decoded> take(bool all);

private:
    void work();
    bool isKnown(const Texture* texture) const;

    std::mutex m_mutex;
    std::condition_variable m_wanted;  // for the workers
    std::condition_variable m_done;    // for the taker
    bool m_stopping = false;
    std::vector<TexturePtr> m_queued;
    std::vector<TexturePtr> m_decoding;
    std::vector<Decoded> m_decoded;
    std::vector<std::thread> m_workers;
};

}  // namespace tavik
