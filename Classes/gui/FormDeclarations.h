// The names of all forms that UIFactory opens, and the kinds by which some of them are opened.
#pragma once

namespace gui {
// Names alone are enough for pointers and references to forms. Creating a form, calling its
// methods or converting it to its base needs the header that defines it.
class BuyForm;
class Form;
class Root;
}  // namespace gui

// From here on the classes stand at global scope, unlike the three above. A name declared in the
// wrong namespace would be a second, unrelated type, so a form that moves into or out of gui must
// move here too.
class AccelForm;
class ActionForm;
class ActionInfoForm;
class AdvancedSkillsForm;
class ArenaFightForm;
class ArenaRankForm;
class BattleForm;
class BuildShipForm;
class ChargeConfirmForm;
class ChatForm;
class ComposeForm;
class ConsolidateForm;
class DayActivityForm;
class DayRewardForm;
class DevInfoForm;
class EquipUpgradeForm;
class FormationForm;
class FriendBoxForm;
class FriendForm;
class GiftReportForm;
class GiftsPreviewVIPForm;
class GiftsVIPForm;
class HeroesForm;
class KeltraLoseForm;
class KeltraWinForm;
class LoginRewardForm;
class LoseForm;
class MessageTips;
class MidAutForm;
class MissionForm;
class MoneyCatForm;
class NewFunctionForm;
class NoteForm;
class OctopusLoseForm;
class PVEWinForm;
class PVPWinForm;
class PlayerInfoForm;
class PowerVIPForm;
class PresentGiftForm;
class PubAdventurerInfoForm;
class PubForm;
class PutVIPForm;
class RechargeForm;
class ReloadingForm;
class ReportForm;
class RewardForm;
class RewardTaskForm;
class RobForm;
class RobLoseForm;
class RobWinForm;
class SailForm;
class SailSettleForm;
class SeaBattleForm;
class SeaForm;
class SeaPVPLoseForm;
class ServerForm;
class ShipAvatarForm;
class ShipBagForm;
class ShipEquipShopForm;
class ShipNameForm;
class ShipTrainingForm;
class ShipdeployForm;
class ShipyardForm;
class ShopForm;
class ShowRoomForm;
class StrengthForm;
class SupportForm;
class SweepForm;
class SystemSetForm;
class SystemSetMent;
class Tale2Form;
class TaskListForm;
class TeamForm;
class TeammateInfoForm;
class TournamentRankForm;
class TrainForm;
class TrainingForm;
class TreasureCompleteForm;
class TreasureInformationForm;
class UpLevelForm;
class UpVIPForm;
class VIPFristFrom;
class WinForm;
class WorldChatForm;
class WorldForm;

/// Why a battle is fought.
enum BATTLE_TYPE : int {
    // The written-out values keep each reason's number when the lines are reordered. The
    // enumerators are unscoped and convert to int without a cast, so their names share the
    // surrounding scope and need the long prefix.
    BATTLE_TYPE_SEA_MONSTER = 0,
    BATTLE_TYPE_KELTRA = 1,  ///< against sea raiders
    BATTLE_TYPE_SEA_TREASURE = 2,
    BATTLE_TYPE_ROB = 3,  ///< or revenge
    BATTLE_TYPE_MISSION = 4,
    BATTLE_TYPE_ARENA = 5,
    BATTLE_TYPE_DEMON_LORD = 6,
    BATTLE_TYPE_BANDIT = 7,
    BATTLE_TYPE_SEA_BOSS = 8,
};

/// What the ship bag fits a ship out with.
enum BAGTYPE : int {
    // An int needs a cast to become one of these, and the cast does not check that the number is
    // listed.
    BAGTYPE_EQUIP = 0,
    BAGTYPE_SAILOR = 1,
};

/// The tabs of the item shop.
enum SHOP_TYPE : int {
    // The values run from 0 to 4 without a gap; a new tab at the end leaves the existing numbers
    // as they are.
    SHOP_TYPE_WEAPON = 0,
    SHOP_TYPE_PROP = 1,
    SHOP_TYPE_SKILL = 2,
    SHOP_TYPE_APPEARANCE = 3,
    SHOP_TYPE_REPURCHASE = 4,
};
