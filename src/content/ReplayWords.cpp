#include "content/ReplayWords.h"

#include <array>
#include <map>

#include "language/LanguageScript.h"

namespace sprint {

namespace {

using Words = std::array<const char*, static_cast<size_t>(ReplayWordId::Count)>;

const std::map<std::string, Words>& Table() {
  static const std::map<std::string, Words> table = {
      {"English",
       {"Tap to skip", "Replay", "Record", "Races run", "Wins", "Places", "Caught by the watcher",
        "Knocked out by obstacles", "Level", "Best place", "Best time", "Watch",
        "No races yet: play one!"}},
      {"French",
       {"Touche pour passer", "Ralenti", "Palmarès", "Courses", "Victoires", "Places",
        "Vu par le guetteur", "Touché par un obstacle", "Niveau", "Meilleure place",
        "Meilleur temps", "Revoir", "Aucune course : à toi de jouer !"}},
      {"German",
       {"Tippen zum Überspringen", "Wiederholung", "Bilanz", "Rennen", "Siege", "Plätze",
        "Vom Wächter erwischt", "Von Hindernissen erwischt", "Level", "Beste Platzierung",
        "Beste Zeit", "Ansehen", "Noch keine Rennen – los geht's!"}},
      {"Russian",
       {"Нажми, чтобы пропустить", "Повтор", "Рекорды", "Забегов", "Побед", "Места",
        "Пойман смотрящим", "Сбит препятствием", "Уровень", "Лучшее место", "Лучшее время",
        "Смотреть", "Пока нет забегов — сыграй!"}},
      {"Spanish",
       {"Toca para saltar", "Repetición", "Historial", "Carreras", "Victorias", "Puestos",
        "Visto por el vigilante", "Derribado por obstáculos", "Nivel", "Mejor puesto",
        "Mejor tiempo", "Ver", "Aún no hay carreras: ¡juega una!"}},
      {"Japanese",
       {"タップでスキップ", "リプレイ", "記録", "レース数", "勝利", "順位", "見張りに見つかった",
        "障害物でアウト", "レベル", "最高順位", "最速タイム", "見る", "まだレースがありません"}},
      {"ChineseSimplified",
       {"点击跳过", "回放", "战绩", "比赛次数", "胜利", "名次", "被看守发现", "被障碍击倒", "关卡",
        "最佳名次", "最佳用时", "观看", "还没有比赛，快来一局！"}},
      {"ChineseTraditional",
       {"點擊跳過", "回放", "戰績", "比賽次數", "勝利", "名次", "被看守發現", "被障礙擊倒", "關卡",
        "最佳名次", "最佳用時", "觀看", "還沒有比賽，快來一局！"}},
      {"Italian",
       {"Tocca per saltare", "Replay", "Record", "Gare", "Vittorie", "Piazzamenti",
        "Visto dal guardiano", "Colpito da ostacoli", "Livello", "Miglior posto", "Miglior tempo",
        "Guarda", "Ancora nessuna gara: giocane una!"}},
      {"Portuguese",
       {"Toque para saltar", "Repetição", "Registo", "Corridas", "Vitórias", "Lugares",
        "Visto pelo vigia", "Derrubado por obstáculos", "Nível", "Melhor lugar", "Melhor tempo",
        "Ver", "Ainda sem corridas: joga uma!"}},
  };
  return table;
}

}  // namespace

std::string ReplayWord(ReplayWordId id) {
  auto it = Table().find(LanguageScript::language);
  if (it == Table().end()) it = Table().find("English");
  return it->second[static_cast<size_t>(id)];
}

}  // namespace sprint
