#pragma once

#include <iterator>
#include <string>

#include "server/frame/Session.h"

namespace tavik::server {

struct Role;

template <class Iterator>
struct Page {
    Iterator first;
    Iterator stop;
    bool last;

    Iterator begin() const { return first; }
    Iterator end() const { return stop; }
};

// One request being answered.
class Call {
public:
    Call(Session& from, CPackage request);

    Session& session;
    // The cursor is behind the id.
    CPackage in;

    Role& role();
    // Reads a text that a player typed, as well-formed UTF-8.
    std::string text(std::size_t width);
    // A reply to be filled. Replies and pushes go out in the order in which they were begun.
    CPackage& reply(Reply id);

    // The next page of a list that the client fetches by repeating the request. After the last one it starts over.
    template <class Container>
    auto page(const Container& elements, std::size_t pageSize) {
        const Page<std::size_t> indexes = turnPage(std::size(elements), pageSize);
        const auto at = [&](std::size_t index) { return std::next(std::begin(elements), std::ptrdiff_t(index)); };
        return Page<decltype(std::begin(elements))>{at(indexes.first), at(indexes.stop), indexes.last};
    }

private:
    Page<std::size_t> turnPage(std::size_t total, std::size_t pageSize);
};

}  // namespace tavik::server
