/*
 * Supplies the wording shown to the player, in Chinese or English, and the path of one image that
 * depends on the language. Each choice between languages goes through `Pick`, which asks
 * `IsChinese()` anew on every call, so a view fetched before a language change keeps the old
 * wording. The functions hold no state and return views of string literals, which stay valid for
 * the whole run. Placeholders such as {0} are handed out unfilled, and the caller puts the values
 * in. The two wordings of a pair must use the same placeholder numbers, because the caller is not
 * told which wording it received.
 */
#include "data/InterfaceTexts.h"

#include "data/GameDataManager.h"

namespace drevomil::Texts {
namespace {

// Hands back one of its two views without copying the text, so both arguments must outlive the
// result. Literals do; a temporary `std::string` passed here would leave the caller with a
// dangling view.
std::string_view Pick(std::string_view chinese, std::string_view english) {
  return IsChinese() ? chinese : english;
}

}  // namespace

std::string_view String_MaxLevel() { return Pick("满级", "Max"); }
std::string_view String_VideoFailedContent() {
  return Pick("视频播放失败,奖励未发放", "The video failed; no reward was given");
}
// A whole template rather than a word to join to a number, because the languages place the number
// differently: 12 gives "第12级", with characters on both sides, or "Level 12".
std::string_view String_CurrentLevel() { return Pick("第{0}级", "Level {0}"); }
std::string_view String_NoVideoContent() {
  return Pick("抱歉,当前暂无广告", "Sorry, there is no video right now");
}
// Extends the message of `String_VideoFailedContent` with advice about the network, so a change to
// the shared wording belongs in both.
std::string_view String_CheckNetwork() {
  return Pick("视频播放失败,奖励未发放,请检查网络连接",
              "The video failed; no reward was given. Please check the network");
}
std::string_view String_SaveFailed() {
  return Pick("存档失败：存储空间不足或无法写入",
              "The game could not be saved: the disk is full or cannot be written");
}
std::string_view String_Tips() { return Pick("提示", "Tips"); }
std::string_view String_OK() { return Pick("确定", "OK"); }
std::string_view String_Cancel() { return Pick("否", "No"); }
std::string_view String_UnlockUserLevel() { return Pick("{0}级解锁", "Unlocks at level {0}"); }
std::string_view String_TotalADTimesUnlockTip() {
  return "累计观看<color=#FFFF00>{0}/{1}</color>个视频后解锁<color=#FFFF00>{2}</color>";
}
std::string_view String_UnlockSandBoxLevel() {
  return Pick("{0}级解锁沙盒模式", "Sandbox unlocks at level {0}");
}
std::string_view String_LevelUpTo() { return Pick("等级提升至", "Level up to"); }
std::string_view String_DayOne() { return Pick("第一天", "Day 1"); }
std::string_view String_DayTwo() { return Pick("第二天", "Day 2"); }
std::string_view String_DayThree() { return Pick("第三天", "Day 3"); }
std::string_view String_DayFour() { return Pick("第四天", "Day 4"); }
std::string_view String_DayFive() { return Pick("第五天", "Day 5"); }
std::string_view String_DaySix() { return Pick("第六天", "Day 6"); }
std::string_view String_DaySeven() { return Pick("第七天", "Day 7"); }
std::string_view String_DayTomorrow() { return Pick("明天即可领取", "Come back tomorrow"); }
std::string_view String_EquipSlot() { return Pick("装备槽", "Equipment slot"); }
std::string_view String_WeaponSlot() { return Pick("武器槽", "Weapon slot"); }
// The breaks inside the text make three lines in either language. Adjacent literals are joined
// before use, so the piece ending in "so " and the next one form a single line, and that last
// space keeps the words apart.
std::string_view String_AntiAddictContent() {
  return Pick("防沉迷提示：您本日在线时长已达上限，\n或当前为未成年限制登录时段，\n您暂时将无法登录游戏。",
              "Play-time notice: you have reached today's limit,\nor minors may not log in at this hour,\nso "
              "the game cannot be entered now.");
}
std::string_view String_LevelNumber() { return "第 {0} 关"; }
std::string_view String_BattleTimeNumber() { return "战斗时长 {0}"; }
std::string_view String_LEVEL() { return Pick("关卡", "Level"); }
// Has no placeholder. The space at the end, in both languages, separates the words from whatever
// is joined after them, so trimming it would run the two together.
std::string_view String_DescLevelUnlock() { return Pick("完成关卡 ", "Complete level "); }
std::string_view String_reachlevel() { return Pick("完成关卡 ", "Complete level "); }
std::string_view String_Lv() { return Pick("{0}级", "Lv.{0}"); }
std::string_view String_LVPoint() { return Pick("等级", "Level"); }
std::string_view String_LVColon() { return Pick("等级: {0}", "Level: {0}"); }
std::string_view String_UNLOCK() { return Pick("解锁", "Unlock"); }
std::string_view String_UPGRADE() { return Pick("升级", "Upgrade"); }
std::string_view String_VideoInsteadOfCoin() {
  return Pick("没有足够的金币，看一个视频代替？", "Not enough coins. Watch a video instead?");
}
// Three runs of rich text: small grey, large orange for the number, small grey again. The English
// spaces sit inside the grey runs, so 12 reads "Left 12 foes"; without them the words would touch
// the number. Chinese needs none. A tag may be split between two literals, as they are joined into
// one string.
std::string_view String_ENEMYREMAIN() {
  return Pick(
      "<color=#b9b9b9><size=32>剩余</size></color><color=#ff6431><size=40>{0}</size></"
      "color><color=#b9b9b9><size=32>僵尸</size></color>",
      "<color=#b9b9b9><size=32>Left "
      "</size></color><color=#ff6431><size=40>{0}</size></color><color=#b9b9b9><size=32> "
      "foes</size></color>");
}
std::string_view String_INFINITY() { return Pick("无限弹药", "Unlimited ammo"); }
std::string_view String_UnlockBigMapCondition() { return Pick("解锁条件\n通关{0}", "To unlock\nclear {0}"); }
// Takes two numbers, joined by a literal hyphen: 3 and 2 give "Clear 3-2".
std::string_view String_LevelPass() { return Pick("通关{0}-{1}", "Clear {0}-{1}"); }
std::string_view String_Attack() { return Pick("攻击", "Attack"); }
std::string_view String_Reload() { return Pick("上弹", "Reload"); }
std::string_view String_Ammo() { return Pick("弹量: {0}", "Ammo: {0}"); }
std::string_view String_Clearing() { return Pick("正在清除", "Clearing"); }
std::string_view String_MAX() { return Pick("最大值", "Maximum"); }
std::string_view String_Get() { return Pick("领取", "Collect"); }
std::string_view String_GetReward() { return Pick("领取奖励", "Collect reward"); }
std::string_view String_GetDailyEarnings() { return Pick("领取每日收入", "Collect daily earnings"); }
std::string_view String_ThreeTimes() { return Pick("翻  倍", "Double"); }
std::string_view String_LostPanelRelive() { return Pick("复  活", "Revive"); }
std::string_view String_Energy() { return Pick("能量", "Energy"); }
std::string_view String_Headshots() { return Pick("爆头", "Headshots"); }
std::string_view String_Kill() { return Pick("击败", "Defeated"); }
std::string_view String_Total() { return Pick("总计", "Total"); }
std::string_view String_Next() { return Pick("下一步", "Next"); }
std::string_view String_Reward() { return Pick("奖励", "Reward"); }
std::string_view String_HAPPYGET() { return Pick("开心收下", "Gladly"); }
std::string_view String_NewTroopUnlock() { return Pick("{0}已经解锁", "{0} is unlocked"); }
std::string_view String_MaxLevelTrial() { return Pick("满级试用", "Max-level trial"); }
std::string_view String_Max() { return Pick("满", "Full"); }
std::string_view String_UpgradeTroop() { return Pick("升级武器", "Upgrade weapon"); }
std::string_view String_UnlockNow() { return Pick("立即解锁", "Unlock now"); }
std::string_view String_TrialNow() { return Pick("立即试用", "Try now"); }
std::string_view String_Triable() { return Pick("可试用", "Can be tried"); }
std::string_view String_ShowTroopTrial() {
  return Pick("你获得了一次强力武器的试用机会！", "You may try a powerful weapon once!");
}
std::string_view String_UpgradeNow() { return Pick("立即升级", "Upgrade now"); }
std::string_view String_CommentPanelTitle() { return Pick("给 我 们 一 点 建 议", "Give us a suggestion"); }
std::string_view String_CommentPanelDesc() { return Pick("您喜欢我们的游戏吗?", "Do you like our game?"); }
std::string_view String_Like() { return Pick("喜  欢", "Like it"); }
std::string_view String_AdviseNow() { return Pick("立即建议", "Suggest now"); }
std::string_view String_AimZombieFire() { return Pick("瞄准僵尸开火", "Aim at the foes and fire"); }
std::string_view String_Chinese() { return Pick("简体中文", "Simplified Chinese"); }
std::string_view String_English() { return Pick("英文", "English"); }
std::string_view String_Superior() { return Pick("高级", "Superior"); }
std::string_view String_Rare() { return Pick("稀有", "Rare"); }
std::string_view String_Epic() { return Pick("史诗", "Epic"); }
std::string_view String_Legendary() { return Pick("传说", "Legendary"); }
std::string_view String_Owned() { return Pick("已拥有", "Owned"); }
std::string_view String_CanUnlock() { return Pick("可解锁", "Can unlock"); }
std::string_view String_GetTroop() { return Pick("获取士兵", "Get soldiers"); }
std::string_view String_Locked() { return Pick("待解锁", "Locked"); }
std::string_view String_UnlockCondition() { return Pick("解锁条件: ", "To unlock: "); }
std::string_view String_SelectChangeTroopContent() {
  return Pick("请选择您要替换的枪械", "Choose the weapon to replace");
}
std::string_view String_SelectRewardCount() {
  return Pick("请选择奖励  ({0}/{1}) :", "Choose rewards  ({0}/{1}) :");
}
// Same wording as `String_LevelLockTalent`; only the colour of the level number differs, amber
// here and red there. The wording has to be edited in both to stay alike.
std::string_view String_LevelUnLockTalent() {
  return Pick("等级达到 <color=#FFCD73>{0}</color> 级可升级",
              "Upgradable at level <color=#FFCD73>{0}</color>");
}
std::string_view String_LevelLockTalent() {
  return Pick("等级达到 <color=#FA4040>{0}</color> 级可升级",
              "Upgradable at level <color=#FA4040>{0}</color>");
}
std::string_view String_CoinNotEnoughTips() {
  return Pick("金币不足，可以在战斗中获得", "Not enough coins; win them in battle");
}
std::string_view String_TalentDiamondNotEnough() {
  return Pick(
      "钻石不足，可以在<color=#FFC827>战斗</color>或者<color=#FFC827>宝箱</color>中获得",
      "Not enough diamonds; find them in <color=#FFC827>battle</color> or in <color=#FFC827>chests</color>");
}
std::string_view String_TalentLevelNotEnough() {
  return Pick("等级不足，可以在<color=#FFC827>战斗</color>中获得",
              "Level too low; gain levels in <color=#FFC827>battle</color>");
}
std::string_view String_BuyTalentCount() { return Pick("已升级 {0} 次", "Upgraded {0} times"); }
// The 20% is part of the text and not a placeholder, so a change of that share in the battle rules
// needs an edit to both languages. The other two numbers are filled in: 1 and 3 end the text with
// "Per battle (1/3)". The size tag encloses the colour tag here, and each must close in reverse
// order of opening.
std::string_view String_GreedDesc() {
  return Pick(
      "<color=#DAD8FF>损失当前血量的</color> <size=32><color=#FA4F4F>20%</color></size> "
      "<color=#DAD8FF>选择一个技能</color>\n<color=#DAD8FF>每局(</color><color=#00FFFF>{0}</"
      "color><color=#DAD8FF>/{1})次</color>",
      "<color=#DAD8FF>Lose</color> <size=32><color=#FA4F4F>20%</color></size> <color=#DAD8FF>of your health "
      "to pick a skill</color>\n<color=#DAD8FF>Per battle "
      "(</color><color=#00FFFF>{0}</color><color=#DAD8FF>/{1})</color>");
}
std::string_view String_TodayRemainFreeTimes() {
  return Pick("今日剩余免费次数：{0}", "Free times left today: {0}");
}
std::string_view String_TodayRemainTimes() { return Pick("今日剩余次数：{0}", "Times left today: {0}"); }
std::string_view String_RemainColon() { return Pick("剩余：{0}", "Left: {0}"); }
// Adds no unit to the value, so the caller has to pass a finished duration: "5 min" gives "After 5
// min", while a bare 5 gives "After 5".
std::string_view String_AfterFree() { return Pick("{0}后", "After {0}"); }
std::string_view String_StayOpenRewards() { return Pick("待开启{0}", "To open: {0}"); }
std::string_view String_CurrentMapLevel() { return Pick("关卡{0}/{1}", "Level {0}/{1}"); }
std::string_view String_LevelWaveCount() { return Pick("{0}/{1}波", "Wave {0}/{1}"); }
// Differs from `String_CollectDebrisDescRed` only in the colour of the first number; 4 and 10 read
// "Collected 4/10" in both. The colours have eight digits with the opacity last, FF being opaque.
std::string_view String_CollectDebrisDescGreen() {
  return Pick("集齐<color=#84CB11FF>{0}</color>/{1}个", "Collected <color=#84CB11FF>{0}</color>/{1}");
}
std::string_view String_CollectDebrisDescRed() {
  return Pick("集齐<color=#FF0000FF>{0}</color>/{1}个", "Collected <color=#FF0000FF>{0}</color>/{1}");
}
// One colour tag spans the line breaks and covers all three benefits, closing just before the last
// word. The seconds are a placeholder, so 5 gives "5 s of invincibility" without touching the
// text.
std::string_view String_PlayerReliveDesc() {
  return Pick("复活即可获得\n<color=#FFC827>无敌 {0} 秒\n补满子弹\n呼叫支援</color>准备就绪",
              "Revive to get\n<color=#FFC827>{0} s of invincibility\nfull ammo\nand support</color> ready");
}
// The plus sign is literal, so the amount goes in without a sign: 5 shows "+5". With no words in
// it, the template serves both languages.
std::string_view String_HeadKillExtraCoin() { return "+{0}"; }
// The two bonuses in brackets have different units: {2} is a plain count, while {4} is followed by
// a literal percent sign. With 30, 5, 120 and 10 for {1} to {4}, the second line reads "Ammo
// 30(+5) Attack 120(+10%)". The order of the numbers is the order of the caller's arguments and
// must stay the same in both languages.
std::string_view String_TalentAddTroopProperty() {
  return Pick(
      "基因改造：{0}\n弹量{1}<color=#4eff36>(+{2})</color> 攻击力{3}<color=#4fee36>(+{4}%)</color>",
      "Refinement: {0}\nAmmo {1}<color=#4eff36>(+{2})</color> Attack {3}<color=#4fee36>(+{4}%)</color>");
}
std::string_view String_Amount() { return Pick("数量：{0}", "Amount: {0}"); }
// A flat amount, like `String_BaseAttackValue`: 50 reads "Max health + 50". The version without
// "Value" in its name is the bare label of the same attribute.
std::string_view String_MaxHpValue() { return Pick("血量上限 + {0}", "Max health + {0}"); }
std::string_view String_MaxHp() { return Pick("血量上限", "Max health"); }
std::string_view String_BaseAttackValue() { return Pick("基础攻击力 + {0}", "Base attack + {0}"); }
std::string_view String_BaseAttack() { return Pick("基础攻击力", "Base attack"); }
// The percent sign is in the text, so the value must already be in percent: 15 reads "Critical
// damage + 15%", whereas a fraction of 0.15 would show as "0.15%". The same holds for the damage
// reduction and reload speed templates below.
std::string_view String_CritPowerValue() { return Pick("爆头伤害 + {0}%", "Critical damage + {0}%"); }
std::string_view String_CritPower() { return Pick("爆头伤害", "Critical damage"); }
std::string_view String_DamageReductionValue() { return Pick("伤害减免 + {0}%", "Damage reduction + {0}%"); }
std::string_view String_DamageReduction() { return Pick("伤害减免", "Damage reduction"); }
std::string_view String_ReloadSpeedValue() { return Pick("换弹速度 + {0}%", "Reload speed + {0}%"); }
std::string_view String_ReloadSpeed() { return Pick("换弹速度", "Reload speed"); }
std::string_view String_LevelUpAdd() {
  return Pick("<color=#4eff36>（升级 + {0}）</color>", "<color=#4eff36> (upgrade + {0})</color>");
}
std::string_view String_UnlockNewProperty() { return Pick("解锁新属性", "New attribute unlocked"); }
std::string_view String_SortByQuality() { return Pick("按品质排序", "Sort by quality"); }
std::string_view String_SortByPart() { return Pick("按部位排序", "Sort by part"); }
std::string_view String_LevelCap() { return Pick("等级上限", "Level cap"); }
std::string_view String_MenuTalentLevelUp() {
  return Pick(
      "<color=#DAD8FF>新关卡</color> <color=#FFC827><size=48>{0}</size></color> <color=#DAD8FF>开启!</color>",
      "<color=#DAD8FF>New level</color> <color=#FFC827><size=48>{0}</size></color> <color=#DAD8FF>is "
      "open!</color>");
}
std::string_view String_Ratio() { return Pick("倍", "x"); }
std::string_view String_GameOverUpLevel() { return Pick("等级达到{0}级", "Reached level {0}"); }
std::string_view String_MapSkillReward() { return Pick("技能", "Skill"); }
std::string_view String_MapTroopReward() { return Pick("武器", "Weapon"); }
// Meant to follow other text: the English starts with a space, while the full-width Chinese
// brackets bring their own spacing.
std::string_view String_CompoundToQualityActive() {
  return Pick("（合成到{0}品质激活）", " (active once merged to {0})");
}
// The English matches `String_TalentDiamondNotEnough` but for the letter case of the colour
// digits, which does not alter the colour. The Chinese differs by one word, so the two are not
// interchangeable there.
std::string_view String_NoDiamondTip() {
  return Pick(
      "钻石不足，可以去<color=#ffc827>战斗</color>或者<color=#ffc827>宝箱</color>中获得",
      "Not enough diamonds; find them in <color=#ffc827>battle</color> or in <color=#ffc827>chests</color>");
}
std::string_view String_NoMaterialTip() {
  return Pick(
      "材料不足，可以去<color=#ffc827>战斗</color>或者<color=#ffc827>宝箱</color>中获得",
      "Not enough materials; find them in <color=#ffc827>battle</color> or in <color=#ffc827>chests</color>");
}
std::string_view String_NoSelectTroop() { return Pick("未选", "None"); }
std::string_view String_TalentLockDesc() { return Pick("训练等级达到{0}", "Training level {0}"); }
std::string_view String_TalentStudyLockDesc() { return Pick("营救等级{0}", "Rescue level {0}"); }
std::string_view String_ContinueLastBattle() {
  return Pick("有未完成的战斗，是否继续？", "A battle is unfinished. Continue it?");
}
// Reads the same in English as `String_UnlockUserLevel` and `String_UnlockLevel`, but the Chinese
// here counts stages (关), while `String_UnlockUserLevel` counts grades (级). Swapping one for the
// other would go unnoticed in English and change the meaning in Chinese.
std::string_view String_LevelUnlock() { return Pick("{0}关解锁", "Unlocks at level {0}"); }
std::string_view String_TotalADTimesUnlock() { return Pick("{0}次视频解锁", "Unlocks after {0} videos"); }
std::string_view String_LevelADTimesUnlock() { return Pick("{0}关可解锁", "Can unlock at level {0}"); }
// {0} is the number of levels still to gain, not the level to reach: at level 12 with the next
// star at 15, it is 3.
std::string_view String_LevelStarUp() {
  return Pick("还差 <color=#FFFFFF>{0}</color> 级升星",
              "<color=#FFFFFF>{0}</color> more levels to the next star");
}
std::string_view String_StarUpNow() {
  return Pick("<color=#FFEEBFFF>立即升星</color>", "<color=#FFEEBFFF>Star up now</color>");
}
std::string_view String_UnlockLevel() { return Pick("关卡{0} 解锁", "Unlocks at level {0}"); }
std::string_view String_VideoUnlockCount() { return Pick("视频解锁({0}/{1})", "Video unlock ({0}/{1})"); }
std::string_view String_Checkpoint() { return Pick("关卡 ", "Level "); }
std::string_view String_CheckpointColon() { return Pick("关卡: ", "Level: "); }
std::string_view String_VideoCount() { return Pick("视频({0}/{1})", "Video ({0}/{1})"); }
std::string_view String_CancelMaxLevelTrialTip() {
  return Pick("当前正在试用满级武器,\n选择其他武器将卸载当前的满级武器,\n确定要卸载吗?",
              "You are trying a max-level weapon.\nChoosing another weapon takes it off.\nTake it off?");
}
std::string_view String_Coin() { return Pick("金币", "Coins"); }
// Holds just a colour tag around the number, red here and near white in `String_CoinEnoughText`,
// so there is no language to choose.
std::string_view String_CoinNotEnoughText() { return "<color=#d91616>{0}</color>"; }
std::string_view String_CoinEnoughText() { return "<color=#f6f6f6>{0}</color>"; }
std::string_view String_EquipTroop() { return Pick("装备", "Equip"); }
std::string_view String_UnequipTroop() {
  return Pick("<color=#F65E0B>卸下</color>", "<color=#F65E0B>Take off</color>");
}
std::string_view String_ReplaceTroop() {
  return Pick("<color=#F6C40A>替换</color>", "<color=#F6C40A>Replace</color>");
}
std::string_view String_AttackNumber() { return "攻击力: {0}"; }
std::string_view String_HpNumber() { return "血量: {0}"; }
std::string_view String_DefenceNumber() { return "护甲: {0}"; }
std::string_view String_PassTimeNumber() { return "通关时长 {0}"; }
// Returns a resource path and not words to display: the picture itself changes with the language.
// Both paths must name an existing asset, or the guide lacks its image in one language.
std::string_view GuideStepTwoImgGotItPath() {
  return Pick("UIAssets/Guide_btn01_CN", "UIAssets/Guide_btn01_EN");
}

}  // namespace drevomil::Texts
