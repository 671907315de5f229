#include "language/RaceWords.h"

#include <array>
#include <map>

#include "language/LanguageScript.h"

namespace sprint {

namespace {

using Words = std::array<const char*, static_cast<size_t>(RaceWordId::Count)>;

// Tap-to-run hint, Skip, Coins taken, Place bonus, Welcome bonus, Close, Replay.
const std::map<std::string, Words>& Table() {
  static const std::map<std::string, Words> table = {
      {"English",
       {"Tap to run, tap again to stop!", "Skip", "Coins taken", "Place bonus", "Welcome bonus",
        "Close", "Replay"}},
      {"French",
       {"Touche pour courir, encore pour t'arrêter !", "Passer", "Pièces ramassées",
        "Bonus de place", "Bonus de bienvenue", "Fermer", "Rediffusion"}},
      {"German",
       {"Tippen zum Laufen, noch mal zum Anhalten!", "Überspringen", "Münzen gesammelt",
        "Platzbonus", "Willkommensbonus", "Schließen", "Wiederholung"}},
      {"Russian",
       {"Нажми, чтобы бежать, и ещё раз, чтобы встать!", "Пропустить", "Собрано монет",
        "Бонус за место", "Приветственный бонус", "Закрыть", "Повтор"}},
      {"Spanish",
       {"¡Toca para correr y otra vez para parar!", "Saltar", "Monedas recogidas",
        "Bonus por puesto", "Bonus de bienvenida", "Cerrar", "Repetición"}},
      {"Japanese",
       {"タップで走る、もう一度タップで止まる！", "スキップ", "集めたコイン", "順位ボーナス",
        "ウェルカムボーナス", "閉じる", "リプレイ"}},
      {"ChineseSimplified",
       {"点击奔跑，再点一次停下！", "跳过", "收集的金币", "名次奖励", "新手奖励", "关闭", "回放"}},
      {"ChineseTraditional",
       {"點擊奔跑，再點一次停下！", "跳過", "收集的金幣", "名次獎勵", "新手獎勵", "關閉", "回放"}},
      {"Italian",
       {"Tocca per correre, di nuovo per fermarti!", "Salta", "Monete raccolte",
        "Bonus piazzamento", "Bonus di benvenuto", "Chiudi", "Replay"}},
      {"Portuguese",
       {"Toque para correr, outra vez para parar!", "Saltar", "Moedas apanhadas", "Bónus de lugar",
        "Bónus de boas-vindas", "Fechar", "Repetição"}},
  };
  return table;
}

}  // namespace

std::string RaceWordIn(const std::string& language, RaceWordId id) {
  auto it = Table().find(language);
  if (it == Table().end()) it = Table().find("English");
  return it->second[static_cast<size_t>(id)];
}

std::string RaceWord(RaceWordId id) {
  return RaceWordIn(LanguageScript::language, id);
}

}  // namespace sprint
