/*
 * Stores each drawn line as a record addressed by its index in `lines_`, grouped into per-part
 * slots whose place, shifted into the high 32 bits of the line's order, fixes the drawing order. A
 * call to `draw` goes through `drawInPart` or the loose-line paths to `add`, `change` and `hide`,
 * which widen the changed places and damage the tiles of lines already painted. `index` fills the
 * per-tile lists only after `keepIndexed` has run. `settle` prunes the damaged tiles, moves
 * `paintedUpTo_` past the lines added on top and may compact the store, which renumbers every id.
 * `beginPart` and `endPart` calls must pair.
 */
#include "raster/drawing_scene.h"

#include <cstdint>

#include "raster/pixel_lines.h"

namespace ferlo {

namespace {

// Exactly the same line: the same ends in the same order.
bool sameLine(const QLineF& a, const QLineF& b) {
    // Exact compare on purpose: any change of position, however small, counts as a move that needs
    // reindexing.
    return a.x1() == b.x1() && a.y1() == b.y1() && a.x2() == b.x2() && a.y2() == b.y2();
}

// The same two ends, in either order: what a white line erases.
bool sameEnds(const QLineF& a, const QLineF& b) {
    return sameLine(a, b) || (a.x1() == b.x2() && a.y1() == b.y2() && a.x2() == b.x1() && a.y2() == b.y1());
}

// Place 3, index 5 gives 3 << 32 | 5, so orders sort first by place and then by position within
// the drawing, and `order >> 32` gives back the place.
std::uint64_t orderOf(std::uint64_t place, std::uint32_t index) { return place << 32 | index; }

// Whether `count` is more than `bound` and `slack` together, for any slack.
bool beyond(std::size_t count, std::size_t bound, std::size_t slack) { return count > bound && count - bound > slack; }

}  // namespace

// `visits_` is left as it is, because the stored lines that carried its marks are gone.
void DrawingScene::reset(QSize size) {
    grid_ = TileGrid(size);
    lines_.clear();
    hidden_ = 0;
    tiles_.assign(static_cast<std::size_t>(grid_.count()), {});
    tileEntries_ = 0;
    freshEntries_ = 0;
    entriesMade_ = 0;
    compactions_ = 0;
    indexed_ = false;
    keptEntries_.assign(static_cast<std::size_t>(grid_.count()), 0);
    slots_.clear();
    part_ = nullptr;
    current_ = nullptr;
    places_ = 0;
    byPlace_.clear();
    paintedUpTo_ = 0;
    damaged_.assign(static_cast<std::size_t>(grid_.count()), 0);
    damagedList_.clear();
    added_.clear();
    changed_ = {};
}

// Creates an empty slot on first use; `std::unordered_map` keeps element addresses across
// rehashing, so the pointers in `byPlace_` and `current_` stay valid.
DrawingScene::Slot& DrawingScene::slotOf(const void* part) { return slots_[part]; }

void DrawingScene::givePlace(Slot& slot) {
    slot.place = ++places_;
    byPlace_.push_back(&slot);
}

const void* DrawingScene::beginPart(const void* part) {
    // A part begun again within its own drawing returns itself, so the matching `endPart` finds
    // `before == part_` and does nothing.
    if (part == part_) return part;
    const void* before = part_;
    part_ = part;
    current_ = part ? &slotOf(part) : nullptr;
    // Clearing `drawing` makes the first line drawn restart the cursor at 0, overwriting the
    // previous drawing in place.
    if (current_) current_->drawing = false;
    return before;
}

void DrawingScene::endPart(const void* before) {
    if (before == part_) return;
    if (current_) finish(*current_);
    part_ = before;
    current_ = before ? &slotOf(before) : nullptr;
}

void DrawingScene::draw(const QLineF& line, PaletteColor color) {
    if (current_ == nullptr) {
        if (color == kWhite) {
            eraseLoose(line);
        } else {
            drawLoose(line, color);
        }
    } else if (color != kWhite) {
        // White lines within a part are dropped: `finish` hides whatever the new drawing does not
        // reach.
        drawInPart(*current_, line, color);
    }
}

void DrawingScene::drawLoose(const QLineF& line, PaletteColor color) {
    Slot& loose = slotOf(nullptr);
    if (loose.place == 0) givePlace(loose);
    // The loose slot's cursor never goes back to 0, so each loose line sorts after every earlier
    // one.
    loose.lines.push_back(add(line, color, orderOf(loose.place, loose.cursor++)));
}

void DrawingScene::eraseLoose(const QLineF& line) {
    const auto loose = slots_.find(nullptr);
    if (loose == slots_.end()) return;
    // The white line itself is not stored; each matching loose line is hidden and removed from the
    // slot.
    std::erase_if(loose->second.lines, [&](std::uint32_t id) {
        if (!sameEnds(lines_[id].line, line)) return false;
        hide(id);
        return true;
    });
}

void DrawingScene::drawInPart(Slot& slot, const QLineF& line, PaletteColor color) {
    if (!slot.drawing) {
        slot.drawing = true;
        slot.cursor = 0;
        if (slot.place == 0) givePlace(slot);
    }
    // Many of the short lines of a part drawn small fall within one pixel:
    // one that lights only the pixel the line kept before it lit alone, in
    // the same colour, changes no pixel and is not kept.
    const std::optional<QPoint> pixel = PixelLines::onlyPixel(line);
    // `cursor > 0` keeps the first line of a drawing even when it matches the pixel left over from
    // the previous drawing.
    if (slot.cursor > 0 && pixel && pixel == slot.lastPixel && color == slot.lastColor) return;
    slot.lastPixel = pixel;
    slot.lastColor = color;
    if (slot.cursor < slot.lines.size()) {
        // The line at position k was added with order index k, so reusing its id keeps its order
        // and place.
        change(slot.lines[slot.cursor], line, color);
    } else {
        slot.lines.push_back(add(line, color, orderOf(slot.place, slot.cursor)));
    }
    ++slot.cursor;
}

void DrawingScene::finish(Slot& slot) {
    // A part that drew no line since `beginPart` keeps its previous lines.
    if (!slot.drawing) return;
    // Every id left in a slot is shown, since both `finish` and `eraseLoose` remove the ids they
    // hide, and compaction relies on this.
    for (std::size_t k = slot.cursor; k < slot.lines.size(); ++k) hide(slot.lines[k]);
    slot.lines.resize(slot.cursor);
    slot.drawing = false;
}

std::uint32_t DrawingScene::add(const QLineF& line, PaletteColor color, std::uint64_t order) {
    const auto id = static_cast<std::uint32_t>(lines_.size());
    lines_.push_back({line, color, order, 0, true, {}});
    noteChange(id);
    // A line ordered at or below something already painted must be repainted in its tiles; a line
    // ordered above goes to `added_` and is painted on top.
    const bool damaging = painted(id);
    freshEntries_ += index(id, damaging);
    if (!damaging) added_.push_back(id);
    return id;
}

void DrawingScene::change(std::uint32_t id, const QLineF& line, PaletteColor color) {
    Stored& s = lines_[id];
    const bool moved = !sameLine(s.line, line);
    // A line drawn again unchanged returns before any damage, which is what makes redrawing an
    // unchanged part free.
    if (!moved && s.color == color) return;
    noteChange(id);
    const bool damaging = painted(id);
    if (damaging) {
        // A short line's entered tiles hold every pixel it lit.
        if (s.entered.empty()) {
            damage(s.line);
        } else {
            grid_.forEachTileIn(s.entered, [&](int tile) { markDamaged(tile); });
        }
    }
    s.line = line;
    s.color = color;
    // A change of colour alone keeps the tile entries; only a move reindexes, and that also
    // damages the new tiles.
    if (moved) index(id, damaging);
}

void DrawingScene::hide(std::uint32_t id) {
    Stored& s = lines_[id];
    s.shown = false;
    ++hidden_;
    noteChange(id);
    if (painted(id)) damage(s.line);
}

std::size_t DrawingScene::index(std::uint32_t id, bool damaging) {
    Stored& s = lines_[id];
    // Without the tile lists, the line only damages the tiles near it and costs no entries.
    if (!indexed_) {
        if (damaging) damage(s.line);
        return 0;
    }
    std::size_t made = 0;
    const auto enter = [&](int tile) {
        tiles_[static_cast<std::size_t>(tile)].push_back(id);
        ++made;
    };
    const TileGrid::Block block = grid_.blockNear(s.line);
    // An empty block marks a line handled tile by tile: its entries are made fresh each time it
    // moves, and the stale ones are left to pruning.
    if (block.empty()) {
        s.entered = {};
        grid_.forEachTileNear(s.line, [&](int tile) {
            enter(tile);
            if (damaging) markDamaged(tile);
        });
    } else {
        // A short line keeps its entries in the block it had them in: moving
        // to and fro across a tile's edge, as in a drag, it enters no tile
        // again.
        if (!s.entered.holds(block)) {
            // The joined block may take in a tile neither block has (the
            // fourth of a square the line moved round): every tile it
            // claims gets an entry.
            const TileGrid::Block joined = TileGrid::joined(s.entered, block);
            const TileGrid::Block entered = joined.empty() ? block : joined;
            grid_.forEachTileIn(entered, [&](int tile) {
                // Tiles already held keep their earlier entries, so only the tiles newly taken in
                // add entries.
                if (!s.entered.holds(grid_.columnOf(tile), grid_.rowOf(tile))) enter(tile);
            });
            s.entered = entered;
        }
        if (damaging) grid_.forEachTileIn(block, [&](int tile) { markDamaged(tile); });
    }
    tileEntries_ += made;
    entriesMade_ += made;
    return made;
}

void DrawingScene::noteChange(std::uint32_t id) {
    const std::uint64_t place = lines_[id].order >> 32;
    changed_.first = std::min(changed_.first, place);
    changed_.last = std::max(changed_.last, place);
}

void DrawingScene::damage(const QLineF& line) {
    grid_.forEachTileNear(line, [&](int tile) { markDamaged(tile); });
}

void DrawingScene::markDamaged(int tile) {
    std::uint8_t& marked = damaged_[static_cast<std::size_t>(tile)];
    // The flag keeps each tile once in `damagedList_`, in the order it was first damaged.
    if (marked) return;
    marked = 1;
    damagedList_.push_back(tile);
}

std::uint32_t DrawingScene::nextVisit() {
    // On wraparound every mark is reset, so no line can carry a stale mark equal to the new one.
    if (++visits_ == 0) {
        for (Stored& s : lines_) s.visit = 0;
        visits_ = 1;
    }
    return visits_;
}

void DrawingScene::prune(int tile) {
    std::vector<std::uint32_t>& ids = tiles_[static_cast<std::size_t>(tile)];
    std::uint32_t& kept = keptEntries_[static_cast<std::size_t>(tile)];
    // Pruning starts once the entries reach twice those kept plus the slack: with 10 kept and a
    // slack of 16, at 36 entries.
    if (ids.size() < 2 * std::size_t{kept} || ids.size() - 2 * std::size_t{kept} < thresholds_.pruneSlack) return;
    const std::uint32_t visit = nextVisit();
    const QRectF near = nearTile(tile);
    const int column = grid_.columnOf(tile), row = grid_.rowOf(tile);
    tileEntries_ -= std::erase_if(ids, [&](std::uint32_t id) {
        Stored& s = lines_[id];
        // The visit mark drops repeated entries of one line in this tile as well as those of lines
        // hidden or moved away.
        if (!s.shown || s.visit == visit || !(s.entered.holds(column, row) || comesNear(s.line, near))) return true;
        s.visit = visit;
        return false;
    });
    kept = static_cast<std::uint32_t>(ids.size());
}

std::size_t DrawingScene::linesIn(Places places, std::size_t enough) const {
    std::size_t count = 0;
    const std::uint64_t last = std::min<std::uint64_t>(places.last, byPlace_.size());
    // Places are clamped to 1..`byPlace_.size()`, and counting stops at `enough`, since the caller
    // only asks whether the count exceeds its number of entries.
    for (std::uint64_t place = std::max<std::uint64_t>(places.first, 1); place <= last && count < enough; ++place) {
        count += byPlace_[place - 1]->lines.size();
    }
    return count;
}

std::vector<DrawingScene::Line> DrawingScene::linesOnTop() {
    std::vector<std::uint32_t> shown;
    for (std::uint32_t id : added_) {
        if (lines_[id].shown) shown.push_back(id);
    }
    std::vector<Line> top;
    top.reserve(shown.size());
    paintInOrder(shown, [&](const Line& line) { top.push_back(line); });
    return top;
}

void DrawingScene::settle() {
    for (int tile : damagedList_) {
        damaged_[static_cast<std::size_t>(tile)] = 0;
        prune(tile);
    }
    damagedList_.clear();
    for (std::uint32_t id : added_) paintedUpTo_ = std::max(paintedUpTo_, lines_[id].order);
    added_.clear();
    changed_ = {};
    // Compaction runs after `added_` and the damaged tiles have been cleared, so the slots hold
    // the only ids it needs to renumber.
    compactWhenSparse();
}

void DrawingScene::compactWhenSparse() {
    const std::size_t shown = lines_.size() - hidden_;
    if (!beyond(hidden_, shown, thresholds_.hiddenSlack) &&
        !beyond(tileEntries_, 2 * freshEntries_, thresholds_.entrySlack))
        return;
    ++compactions_;
    std::vector<std::uint32_t> renumbered(lines_.size());
    std::vector<Stored> kept;
    kept.reserve(shown);
    for (std::uint32_t id = 0; id < lines_.size(); ++id) {
        if (!lines_[id].shown) continue;
        renumbered[id] = static_cast<std::uint32_t>(kept.size());
        kept.push_back(lines_[id]);
        // Marks restart together with `visits_ = 0`, so the next `nextVisit` gives 1 against lines
        // all marked 0.
        kept.back().visit = 0;
    }
    for (auto& [part, slot] : slots_) {
        for (std::uint32_t& id : slot.lines) id = renumbered[id];
    }
    lines_ = std::move(kept);
    hidden_ = 0;
    visits_ = 0;
    indexAll();
}

void DrawingScene::indexAll() {
    for (auto& tile : tiles_) tile.clear();
    tileEntries_ = 0;
    std::fill(keptEntries_.begin(), keptEntries_.end(), 0);
    for (std::uint32_t id = 0; id < lines_.size(); ++id) {
        lines_[id].entered = {};
        // Hidden lines get no entries; with `indexed_` false `index` makes none, so the counts
        // stay 0.
        if (lines_[id].shown) index(id, false);
    }
    // The counts after reindexing become the baseline that `entrySlack` is measured against.
    freshEntries_ = tileEntries_;
}

void DrawingScene::keepIndexed() {
    if (indexed_) return;
    indexed_ = true;
    indexAll();
}

}  // namespace ferlo
