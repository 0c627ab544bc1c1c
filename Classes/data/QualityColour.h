#pragma once

namespace tavik {

class Node;

/// Colours a label by an item's quality. An unknown quality or a null label changes nothing.
void setColorBySort(Node* label, int quality);

}  // namespace tavik
