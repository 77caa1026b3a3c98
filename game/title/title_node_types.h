// Makes the node types of the title collage scenes known to the scene reader.
#pragma once

namespace game {

// Registers TitleBackground, TitleSpriteObject and the interface rectangle of the collage's cover; once is
// enough, later calls do nothing.
void register_title_node_types();

}  // namespace game
