/*
 * Looks up one figure's materials by team and skin tone, returning references into the level's
 * sets, which must therefore outlive the result.
 */
#include "minigames/shared/charselect/CharacterSelectorMaterials.h"

#include <cstdint>

namespace CharacterSelect {

namespace {
template <class T>
const T& ItemOr(const std::vector<T>& list, int32_t index, const T& none) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : none;
}
}  // namespace

FigureMaterials MaterialsFor(const CharacterSelectorMaterials& sets, FootballTeams team, BodyColor skin) {
    // Static because the result may refer to these empty sets after the function returns; locals
    // would leave it dangling.
    static const AccessoryMaterials noAccessories;
    static const TeamBodyMaterials noTeam;
    static const BodyColorMaterials noColor;
    const auto teamIndex = static_cast<int32_t>(team);
    return {ItemOr(sets.accessories, teamIndex, noAccessories), ItemOr(sets.teamBody, teamIndex, noTeam),
            ItemOr(sets.bodyColor, static_cast<int32_t>(skin), noColor)};
}

}  // namespace CharacterSelect
