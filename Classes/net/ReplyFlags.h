#pragma once

// Notes that screens and parsers leave for the handling of a later reply.
namespace tavik {

/// The player's record is to be fetched again after the next formation reply.
inline bool g_bIsUpdataPlayerData = false;

/// The last fight opened a new area, which the next stage list is to offer.
inline bool C_bBoos = false;

/// The stage that was last challenged.
inline int C_iMapId = 0;

}  // namespace tavik
