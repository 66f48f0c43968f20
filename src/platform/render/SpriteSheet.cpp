/*
 * Grid cuts a texture into equal cells and appends them row by row through Add, so a cell's index
 * is row * columns + column.
 */
#include "platform/render/SpriteSheet.h"

#include "platform/render/TextureCache.h"

namespace platform {

SpriteSheet SpriteSheet::Grid(const TextureCache& textures, TextureId texture, int columns, int rows) {
    SpriteSheet sheet;
    glm::ivec2 size = textures.Size(texture);
    // With fewer pixels than cells on an axis, the division below would give cells zero pixels
    // wide or high.
    if (columns < 1 || rows < 1 || size.x < columns || size.y < rows) {
        return sheet;
    }
    // Integer division: 100 pixels in 3 columns gives 33-pixel cells, and the last pixel column
    // belongs to none.
    const int cellWidth = size.x / columns;
    const int cellHeight = size.y / rows;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            sheet.Add(
                Sprite{texture, PixelRect{column * cellWidth, row * cellHeight, cellWidth, cellHeight}});
        }
    }
    return sheet;
}

int SpriteSheet::Add(const Sprite& sprite) {
    _sprites.push_back(sprite);
    return static_cast<int>(_sprites.size() - 1);
}

bool SpriteSheet::TryGet(int index, Sprite& out) const {
    if (index < 0 || index >= Count()) {
        return false;
    }
    out = _sprites[index];
    return true;
}

}  // namespace platform
