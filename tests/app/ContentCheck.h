/// Looks over the shipped content as a whole, beyond what each file's own load refuses: the paths that the
/// code builds from the tables' ids, the characters that the font has to draw, the quests, and whether every
/// locked soul, weapon, map and hard level can be won. Each finding names the file, the record and what is
/// missing. The tables and a new profile must have loaded, with the game's components known.
#pragma once

#include <string>
#include <vector>

namespace drevomil::ContentCheck {

using Findings = std::vector<std::string>;

/// The templates that do not load, with the loader's reason.
Findings BrokenTemplates();
/// Icons, figures, pick-up and weapon templates, grounds, wave tables and hit effects that the tables
/// name, by path or by id, and the sounds, effects and sprites that the code names.
Findings MissingReferences();
/// Characters of the tables, templates, plain texts and the code's texts that the font lacks.
Findings MissingCharacters();
/// Quests that could finish before any battle, wait on a statistic that nothing reports, grant nothing, or
/// open a hard level before its map.
Findings QuestFaults();
/// Weapons, pick-ups and maps that show the same picture as another, and enemies with the same body.
Findings SharedPictures();
/// Maps whose hard level, the first of `Hypers`, brings enemies no stronger, faster or more numerous.
Findings EasyHardLevels();
/// Quests that no player can finish, and souls, weapons, equipment, maps and hard levels that no quest,
/// evolution or start rule opens.
Findings Unreachable();

}  // namespace drevomil::ContentCheck
