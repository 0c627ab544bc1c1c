/*
 * Carries textures through three lists guarded by one mutex: queued, being decoded and decoded.
 * want fills the first and wakes a worker, each worker moves one texture at a time on to the last,
 * and take empties that. A texture counts as known while it is in one of the lists, so asking
 * again costs no second decoding.
 */
#include "PictureQueue.h"

#include <algorithm>
#include <utility>

#include "Pictures.h"
#include "engine/ThreadName.h"

namespace tavik {
namespace {

float area(const TexturePtr& texture) {
    return texture->size.width * texture->size.height;
}

}  // namespace

PictureQueue::PictureQueue(unsigned workers) {
    startDecoding();
    // At least one worker runs, even for 0: without it take(true) would wait forever on a queued
    // texture.
    while (m_workers.size() < std::max(workers, 1U)) {
        m_workers.emplace_back([this] { work(); });
    }
}

PictureQueue::~PictureQueue() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wanted.notify_all();
    for (std::thread& worker : m_workers) {
        worker.join();
    }
}

bool PictureQueue::isKnown(const Texture* texture) const {
    const auto isIt = [texture](const TexturePtr& known) { return known.get() == texture; };
    return std::ranges::any_of(m_queued, isIt) || std::ranges::any_of(m_decoding, isIt) ||
           std::ranges::any_of(m_decoded, [texture](const Decoded& known) { return known.texture.get() == texture; });
}

void PictureQueue::want(const TexturePtr& texture) {
    {
        const std::lock_guard lock(m_mutex);
        if (isKnown(texture.get())) {
            return;
        }
        m_queued.push_back(texture);
    }
    m_wanted.notify_one();
}

std::vector<PictureQueue::Decoded> PictureQueue::take(bool all) {
    std::unique_lock lock(m_mutex);
    if (all) {
        m_done.wait(lock, [this] { return m_queued.empty() && m_decoding.empty(); });
    }
    return std::exchange(m_decoded, {});
}

void PictureQueue::work() {
    nameThisThread("tavik-pictures");
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wanted.wait(lock, [this] { return m_stopping || !m_queued.empty(); });
        if (m_stopping) {
            break;
        }
        const auto largest = std::ranges::max_element(m_queued, {}, area);
        TexturePtr texture = *largest;
        m_queued.erase(largest);
        m_decoding.push_back(texture);
        // Decoding runs unlocked, so want and take are not held up. Meanwhile the texture stands
        // in m_decoding, where isKnown finds it and take(true) waits for it.
        lock.unlock();
        Image image = decodeTexture(*texture);
        lock.lock();
        std::erase(m_decoding, texture);
        m_decoded.push_back({std::move(texture), std::move(image)});
        m_done.notify_all();
    }
    lock.unlock();
    // Must run on the worker itself, since it frees what belongs to the calling thread.
    forgetDecoding();
}

}  // namespace tavik
