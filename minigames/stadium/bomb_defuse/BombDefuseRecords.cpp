/*
 * Expands short level descriptions into full rope layouts. Each description lists a colour and a
 * target socket per rope, and from these come the plug positions and a straight run of links.
 * Places in a row are centred as ObjectLayoutManager centres them at spacing 1, so the stored plug
 * positions match sockets laid out that way.
 */
#include "minigames/stadium/bomb_defuse/BombDefuseRecords.h"

namespace BombDefuseLevel {
namespace {

// x of place `index` in a centred row of `count` at spacing 1.
float RowX(int index, int count) {
    // Seven places run from -3 to 3, six from -2.5 to 2.5.
    return (count % 2 == 0 ? 0.5f : 0.0f) - static_cast<float>(count / 2) + static_cast<float>(index);
}

// plugSockets needs an entry below `sockets` for every colour, since both lists are read with the
// same index.
RopeData Record(int defuseTime, int sockets, std::vector<RopeColor> colours, std::vector<int> plugSockets) {
    RopeData r;
    r.defuseTime = defuseTime;
    r.ropeCount = static_cast<int>(colours.size());
    r.startSlotCount = r.ropeCount;
    r.endSlotCount = sockets;
    for (int i = 0; i < r.ropeCount; ++i) {
        SingleRopeData d;
        d.startSlotID = i;
        d.startColor = colours[static_cast<size_t>(i)];
        d.plugEndTransform.pos = {RowX(plugSockets[static_cast<size_t>(i)], sockets), kPlugY, kBoardZ};
        const float top = RowX(i, r.ropeCount);
        for (int l = 0; l < kLinksPerRope; ++l) {
            // Goes from 0 at the slot to 1 at the plug, so the last link lies exactly on the plug.
            const float t = static_cast<float>(l) / (kLinksPerRope - 1);
            TolviHelper::ETransform e;
            e.pos = {top + (d.plugEndTransform.pos.x - top) * t, kPlugY * t, kBoardZ};
            d.linkPosses.push_back(e);
        }
        r.datas.push_back(d);
    }
    return r;
}

}  // namespace

std::vector<RopeData> ShippedRecords() {
    using C = RopeColor;
    return {
        Record(40, 3, {C::Red, C::Blue}, {2, 0}),
        Record(10, 4, {C::Yellow, C::Green, C::Purple}, {3, 2, 0}),
        Record(60, 5, {C::Orange, C::Cyan, C::Pink, C::Brown}, {2, 4, 0, 1}),
        Record(75, 7, {C::Mint, C::Indigo, C::Red, C::Blue, C::Green, C::Yellow}, {5, 3, 6, 0, 2, 1}),
    };
}

}  // namespace BombDefuseLevel
