/*
 * Turns compact lists of Latin and Japanese pairs into fictional names of people, clubs and
 * leagues, each in three spellings. A person's name is drawn with dice from the nation's surnames,
 * while clubs and leagues are counted, so the same number gives the same name. These names all
 * pass through `Spell`, which derives the plain form from the accented one; the lists therefore
 * hold just two forms.
 */
#include "tools/sample_content/Names.h"

#include "platform/LocalizationTools.h"

namespace tarnix {
namespace {

// Surnames are split at spaces, so a pair must contain none, and a literal that continues on the
// next line must end with one. Without the space after `ルンデ`, the next pair would run into it and
// `Lundø` would get `ルンデVikdal=ヴィクダル` as its Japanese form.
constexpr Nation nations[] = {
    {226, 2, "Norway", "ノルウェー",
        "Halvorsen=ハルヴォルセン Brekke=ブレッケ Sætre=セトレ Lundø=ルンデ "
        "Vikdal=ヴィクダル Tangen=タンゲン Myhre=ミューレ Åsheim=オースハイム "
        "Nordby=ノルビー Fjeld=フィエル"},
    {214, 2, "Ireland", "アイルランド",
        "O'Rourke=オルーク O'Neil=オニール Devlin=デヴリン Garvey=ガーヴィー "
        "Tierney=ティアニー Costigan=コスティガン Hanlon=ハンロン Moran=モラン "
        "Kinsella=キンセラ O'Dowd=オダウド"},
    {210, 2, "Germany", "ドイツ",
        "Müller=ミュラー Weiß=ヴァイス Köhler=ケーラー Brandl=ブランドル "
        "Thalberg=タールベルク Eichner=アイヒナー Rösch=レッシュ Lindner=リントナー "
        "Vogler=フォーグラー Hartung=ハルトゥング"},
    {204, 2, "England", "イングランド",
        "Ashworth=アシュワース Pembury=ペンベリー Thackray=サックレー Whitlow=ウィットロー "
        "Garside=ガーサイド Holloway=ホロウェイ Kendrick=ケンドリック Marlow=マーロウ "
        "Radley=ラドリー Winslade=ウィンスレード"},
    {208, 2, "France", "フランス",
        "Lefèvre=ルフェーヴル Marchal=マルシャル Béraud=ベロー Courtin=クルタン "
        "Dufresne=デュフレーヌ Gaillard=ガイヤール Lenoir=ルノワール Rémond=レモン "
        "Vasseur=ヴァスール Aubert=オベール"},
    {236, 2, "Spain", "スペイン",
        "Ibáñez=イバニェス Olmedo=オルメド Cañada=カニャーダ Barroso=バロソ "
        "Escudé=エスクデ Montalvo=モンタルボ Peñalver=ペニャルベル Salcedo=サルセド "
        "Urrutia=ウルティア Zamorín=サモリン"},
    {229, 2, "Romania", "ルーマニア",
        "Dragan=ドラガン Munteanu=ムンテアヌ Bălan=バラン Ciobanu=チョバヌ "
        "Oprea=オプレア Lazăr=ラザル Voicu=ヴォイク Neagu=ネアグ "
        "Sârbu=スルブ Tudose=トゥドセ"},
    {146, 4, "Brazil", "ブラジル",
        "Ferraz=フェラス Brandão=ブランドン Queiroz=ケイロス Valadão=ヴァラドン "
        "Teles=テレス Macedo=マセド Falcão=ファルコン Paiva=パイヴァ "
        "Sampaio=サンパイオ Guimarães=ギマランイス"},
    {148, 4, "Colombia", "コロンビア",
        "Quintero=キンテロ Arbeláez=アルベラエス Cifuentes=シフエンテス Londoño=ロンドニョ "
        "Mejía=メヒア Osorio=オソリオ Pabón=パボン Restrepo=レストレポ "
        "Tobón=トボン Vélez=ベレス"},
    {80, 5, "Nigeria", "ナイジェリア",
        "Okonjo=オコンジョ Adebiyi=アデビイ Balarabe=バララベ Chukwuma=チュクウマ "
        "Ekwueme=エクウェメ Fashola=ファショラ Ibekwe=イベクウェ Nwosu=ヌウォス "
        "Oyelaran=オイェララン Uzoma=ウゾマ"},
    {83, 5, "Senegal", "セネガル",
        "Sissé=シセ Tamba=タンバ N'Dour=ンドゥール Badiane=バディアン "
        "Diatta=ディアッタ Faye=ファイ Guèye=ゲイェ M'Bodj=ムボジ "
        "Sagna=サニャ Thiam=ティアム"},
    {13, 3, "Japan", "日本",
        "Amagai=天谷 Kurosaki=黒崎 Shiraishi=白石 Tachibana=立花 "
        "Minase=水瀬 Hoshino=星野 Kirishima=桐島 Fujisaki=藤崎 "
        "Narumi=鳴海 Yukimura=雪村"},
};

// 31 places and 7 kinds of club make 217 names. When changing either list, keep the lengths free
// of a common factor: with 28 places the names would repeat after 28 clubs, with no year to tell
// them apart.
constexpr auto places = "Nordvik=ノルドヴィク Alderport=アルダーポート Valmora=ヴァルモラ Brühlau=ブリューラウ "
                        "Kestrel=ケストレル Montclerc=モンクレール Ríosol=リオソル Eastmere=イーストミア "
                        "Tarnholm=ターンホルム Okiyama=オキヤマ Belcastro=ベルカストロ Drummoor=ドラムーア "
                        "Saltreach=ソルトリーチ Lindenau=リンデナウ Corvello=コルヴェッロ Ashcombe=アッシュコム "
                        "Marisca=マリスカ Yelwara=イェルワラ Pontével=ポンテヴェル Greyhaven=グレイヘイヴン "
                        "Solvang=ソルヴァング Itaquera=イタケラ Wexbury=ウェクスベリー Dunmarra=ダンマラ "
                        "Cressano=クレッサーノ Halden=ハルデン Zafrana=サフラナ Morlaix=モルレー "
                        "Ironbridge=アイアンブリッジ Kazamori=カザモリ Verdania=ヴェルダニア";
constexpr auto clubKinds = "Athletic=アスレティック United=ユナイテッド Rovers=ローヴァーズ City=シティ "
                           "Sporting=スポルティング Wanderers=ワンダラーズ Olympic=オリンピック";
// Seven regions and three kinds of league make 21 names before a year is added.
constexpr auto regions = "Coastal=コースタル Highland=ハイランド Meridian=メリディアン Atlántica=アトランティカ "
                         "Sunrise=サンライズ Lakeland=レイクランド Savanna=サバンナ";
constexpr auto leagueKinds = "League=リーグ Championship=チャンピオンシップ Division=ディヴィジョン";

Spellings Pair(const QString& pair)
{
    // Splits at the first `=`; a pair without one would get an empty Japanese form.
    return Spell(pair.section('=', 0, 0), pair.section('=', 1));
}

/// The lists' lengths share no factor, so counting through both at once meets every combination before a repeat.
Spellings Combined(int number, const QStringList& firsts, const QStringList& seconds)
{
    // Both indexes advance with each number and wrap separately: club 7 is `Eastmere Athletic`,
    // the eighth place with the first kind. The number must not be negative, or the index falls
    // outside the list.
    const Spellings first = Pair(firsts[number % firsts.size()]);
    const Spellings second = Pair(seconds[number % seconds.size()]);
    // Counts the full passes through all combinations. Club 216 is `Verdania Olympic`; 217 starts
    // over as `Nordvik Athletic 1901`, and the year keeps it distinct from club 0.
    const qsizetype round = number / (firsts.size() * seconds.size());
    const QString suffix = round > 0 ? QString(" %1").arg(1900 + round) : QString();
    return Spell(first.accented + ' ' + second.accented + suffix, first.japanese + "・" + second.japanese + suffix);
}

} // namespace

std::span<const Nation> Nations()
{
    // The array is static, so the span and the character pointers in it stay valid for the whole
    // run.
    return nations;
}

Spellings Spell(const QString& accented, const QString& japanese)
{
    return {RemoveDiacritics(accented), accented, japanese};
}

Spellings PersonName(const Nation& nation, Dice& dice)
{
    // The initial is drawn before the surname; swapping the two draws gives other names for the
    // same seed. A result looks like `K. Müller` and `K・ミュラー`.
    const QString initial = dice.Pick(QString("ABCDEFGHIJKLMNOPRSTVY"));
    const Spellings surname = Pair(dice.Pick(QString(nation.surnames).split(' ')));
    return Spell(initial + ". " + surname.accented, initial + "・" + surname.japanese);
}

Spellings ClubName(int number)
{
    return Combined(number, QString(places).split(' '), QString(clubKinds).split(' '));
}

Spellings LeagueName(int number)
{
    return Combined(number, QString(regions).split(' '), QString(leagueKinds).split(' '));
}

} // namespace tarnix
