#include "content/game/KnockoutCause.h"

#include <array>
#include <map>

#include "language/LanguageScript.h"
#include "obstacles/Bomb.h"
#include "obstacles/BombBlast.h"
#include "obstacles/Canon.h"
#include "obstacles/CanonBall.h"
#include "obstacles/ContactHazards.h"
#include "obstacles/Dice.h"
#include "obstacles/FallingRock.h"
#include "obstacles/FlameWall.h"
#include "obstacles/GiantBeachBall.h"
#include "obstacles/Hammer.h"
#include "obstacles/MotionHazards.h"
#include "obstacles/RollingTrunk.h"
#include "obstacles/VoidChecker.h"
#include "obstacles/ZoneHazards.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/GameObject.h"

namespace sprint {

namespace {

constexpr size_t kWords = static_cast<size_t>(KnockoutCause::Count) + 1;  // and the line above
using Words = std::array<const char*, kWords>;

// In the order of KnockoutCause, then "Knocked out!".
const std::map<std::string, Words>& Table() {
  static const std::map<std::string, Words> table = {
      {"English",
       {"Obstacle", "Hammer", "Falling rock", "Fire", "Bomb", "Cannonball", "Rolling trunk", "Dice",
        "Beach ball", "Wrecking ball", "Boxing glove", "Spinner", "Moving block", "Flying pyramid",
        "Water jet", "Wind", "Fell off the course", "Knocked out!"}},
      {"French",
       {"Obstacle", "Marteau", "Chute de rocher", "Feu", "Bombe", "Boulet de canon", "Tronc", "Dé",
        "Ballon de plage", "Boule de démolition", "Gant de boxe", "Tourniquet", "Bloc mobile",
        "Pyramide volante", "Jet d'eau", "Vent", "Tombé de la piste", "Éliminé !"}},
      {"German",
       {"Hindernis", "Hammer", "Steinschlag", "Feuer", "Bombe", "Kanonenkugel", "Baumstamm",
        "Würfel", "Wasserball", "Abrissbirne", "Boxhandschuh", "Drehkreuz", "Bewegter Block",
        "Fliegende Pyramide", "Wasserstrahl", "Wind", "Von der Strecke gefallen", "Erwischt!"}},
      {"Russian",
       {"Препятствие", "Молот", "Камнепад", "Огонь", "Бомба", "Ядро", "Бревно", "Кубик",
        "Пляжный мяч", "Шар-таран", "Боксёрская перчатка", "Вертушка", "Движущийся блок",
        "Летающая пирамида", "Струя воды", "Ветер", "Падение с трассы", "Нокаут!"}},
      {"Spanish",
       {"Obstáculo", "Martillo", "Caída de rocas", "Fuego", "Bomba", "Bala de cañón", "Tronco",
        "Dado", "Pelota de playa", "Bola de demolición", "Guante de boxeo", "Molinete",
        "Bloque móvil", "Pirámide voladora", "Chorro de agua", "Viento", "Caída de la pista",
        "¡Eliminado!"}},
      {"Japanese",
       {"障害物", "ハンマー", "落石", "炎", "爆弾", "砲弾", "丸太", "サイコロ", "ビーチボール",
        "鉄球", "ボクシンググローブ", "回転バー", "動くブロック", "空飛ぶピラミッド", "水鉄砲",
        "風", "コースから落下", "ノックアウト！"}},
      {"ChineseSimplified",
       {"障碍物", "锤子", "落石", "火焰", "炸弹", "炮弹", "滚木", "骰子", "沙滩球", "破坏球",
        "拳击手套", "旋转杆", "移动方块", "飞行金字塔", "水柱", "风", "掉出赛道", "被击倒！"}},
      {"ChineseTraditional",
       {"障礙物", "錘子", "落石", "火焰", "炸彈", "砲彈", "滾木", "骰子", "沙灘球", "破壞球",
        "拳擊手套", "旋轉桿", "移動方塊", "飛行金字塔", "水柱", "風", "掉出賽道", "被擊倒！"}},
      {"Italian",
       {"Ostacolo", "Martello", "Caduta massi", "Fuoco", "Bomba", "Palla di cannone", "Tronco",
        "Dado", "Pallone da spiaggia", "Palla da demolizione", "Guantone", "Girandola",
        "Blocco mobile", "Piramide volante", "Getto d'acqua", "Vento", "Caduto dal percorso",
        "Eliminato!"}},
      {"Portuguese",
       {"Obstáculo", "Martelo", "Queda de pedras", "Fogo", "Bomba", "Bala de canhão", "Tronco",
        "Dado", "Bola de praia", "Bola de demolição", "Luva de boxe", "Molinete", "Bloco móvel",
        "Pirâmide voadora", "Jato de água", "Vento", "Caiu da pista", "Eliminado!"}},
  };
  return table;
}

std::string Word(size_t index) {
  auto it = Table().find(LanguageScript::language);
  if (it == Table().end()) it = Table().find("English");
  return it->second[index];
}

template <class... T>
bool IsOneOf(const Hazard& hazard) {
  return (... || (dynamic_cast<const T*>(&hazard) != nullptr));
}

}  // namespace

KnockoutCause CauseOf(const Hazard& h) {
  using C = KnockoutCause;
  if (IsOneOf<Hammer>(h)) return C::Hammer;
  if (IsOneOf<FallingRock>(h)) return C::FallingRock;
  if (IsOneOf<FlameWall>(h)) return C::Fire;
  if (IsOneOf<Bomb, BombBlast>(h)) return C::Bomb;
  if (IsOneOf<Canon, CanonBall>(h)) return C::Cannonball;
  if (IsOneOf<RollingTrunk>(h)) return C::Trunk;
  if (IsOneOf<Dice>(h)) return C::Dice;
  if (IsOneOf<GiantBeachBall>(h)) return C::BeachBall;
  if (IsOneOf<WreckingBall>(h)) return C::WreckingBall;
  if (IsOneOf<BoxingGlove>(h)) return C::BoxingGlove;
  if (IsOneOf<Helice, SeaGate, RotatingSphere>(h)) return C::Spinner;
  if (IsOneOf<PipeCube, MovingCube, WalkingCube>(h)) return C::Block;
  if (IsOneOf<FlyingPyramide>(h)) return C::Pyramid;
  if (IsOneOf<SprayHazard>(h)) return C::Water;
  if (IsOneOf<WindyZone>(h)) return C::Wind;
  return C::Obstacle;
}

std::string KnockoutCauseWord(KnockoutCause cause) {
  return Word(static_cast<size_t>(cause));
}

std::string KnockedOutWord() {
  return Word(static_cast<size_t>(KnockoutCause::Count));
}

void KnockoutCauseRecorder::OnCollisionEnter(const Collision& collision) {
  Touched(collision.collider);
}

void KnockoutCauseRecorder::OnTriggerEnter(Collider& other) {
  Touched(&other);
}

void KnockoutCauseRecorder::Touched(Collider* collider) {
  if (!collider) return;
  if (collider->GetComponentInParent<VoidChecker>()) {
    hasCause = true;
    cause = KnockoutCause::Fall;
    return;
  }
  const Hazard* hazard = collider->GetComponentInParent<Hazard>();
  if (!hazard) return;
  KnockoutCause touched = CauseOf(*hazard);
  // A launch pad or a push zone is no cause by itself: what comes after it is (the fall).
  if (touched == KnockoutCause::Obstacle && hasCause) return;
  hasCause = true;
  cause = touched;
}

KnockoutCause KnockoutCauseRecorder::Take() {
  KnockoutCause taken = hasCause ? cause : KnockoutCause::Obstacle;
  hasCause = false;
  cause = KnockoutCause::Obstacle;
  return taken;
}

}  // namespace sprint
