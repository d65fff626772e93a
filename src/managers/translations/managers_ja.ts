<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>FormationPitch</name>
    <message>
        <source>Drag players onto the zones (%1 left)</source>
        <translation>選手をゾーンへドラッグ（残り%1人）</translation>
    </message>
</context>
<context>
    <name>ManagerForm</name>
    <message>
        <source>Manager or team name</source>
        <translation>監督名またはチーム名</translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation>名前で検索</translation>
    </message>
    <message>
        <source>Formation</source>
        <translation>フォーメーション</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Strikers</source>
        <translation>ストライカー</translation>
    </message>
    <message>
        <source>Attacking mids</source>
        <translation>攻撃的MF</translation>
    </message>
    <message>
        <source>Tactics</source>
        <translation>戦術</translation>
    </message>
    <message>
        <source>Team shape</source>
        <translation>陣形の設定</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>My Team</source>
        <translation>マイチーム</translation>
    </message>
</context>
<context>
    <name>ManagerList</name>
    <message>
        <source>Defensive</source>
        <translation>守備</translation>
    </message>
    <message>
        <source>Attacking</source>
        <translation>攻撃</translation>
    </message>
    <message>
        <source>Lowest first</source>
        <translation>低い順</translation>
    </message>
    <message>
        <source>Highest first</source>
        <translation>高い順</translation>
    </message>
    <message>
        <source>Adaptability</source>
        <translation>適応力</translation>
    </message>
    <message>
        <source>Start a new search to find some.</source>
        <translation>条件を変えて検索してください。</translation>
    </message>
    <message>
        <source>No managers</source>
        <translation>監督がいません</translation>
    </message>
</context>
<context>
    <name>ManagerProfile</name>
    <message>
        <source>Affinity: %1</source>
        <translation>得意な育成：%1</translation>
    </message>
    <message>
        <source>Mobile edition</source>
        <translation>モバイル版</translation>
    </message>
    <message>
        <source>Adaptability</source>
        <translation>適応力</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>スキル</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>契約</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>ゴールド</translation>
    </message>
</context>
<context>
    <name>ManagerScreen</name>
    <message>
        <source>Favourite</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Team playstyles</source>
        <translation>チームスタイル</translation>
    </message>
</context>
<context>
    <name>ManagerSearchScreen</name>
    <message>
        <source>Managers</source>
        <translation>監督</translation>
    </message>
    <message>
        <source>New Search</source>
        <translation>新しい検索</translation>
    </message>
</context>
<context>
    <name>RecentManagers</name>
    <message>
        <source>Manager Updates</source>
        <translation>監督の更新</translation>
    </message>
</context>
<context>
    <name>SetChoice</name>
    <message>
        <source>Attacking</source>
        <translation>攻撃</translation>
    </message>
    <message>
        <source>Defensive</source>
        <translation>守備</translation>
    </message>
</context>
<context>
    <name>Term</name>
    <message>
        <source>Wide</source>
        <translation>サイド</translation>
    </message>
    <message>
        <source>Tactic Type</source>
        <translation>戦術タイプ</translation>
    </message>
    <message>
        <source>Affinity</source>
        <translation>得意な育成</translation>
    </message>
    <message>
        <source>Attacking Style</source>
        <translation>攻撃タイプ</translation>
    </message>
    <message>
        <source>Counter Attack</source>
        <translation>カウンター</translation>
    </message>
    <message>
        <source>Possession Game</source>
        <translation>ポゼッション</translation>
    </message>
    <message>
        <source>Build-up</source>
        <translation>ビルドアップ</translation>
    </message>
    <message>
        <source>Long Pass</source>
        <translation>ロングパス</translation>
    </message>
    <message>
        <source>Short Pass</source>
        <translation>ショートパス</translation>
    </message>
    <message>
        <source>Attacking Area</source>
        <translation>攻撃エリア</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>ポジショニング</translation>
    </message>
    <message>
        <source>Keep Formation</source>
        <translation>フォーメーション重視</translation>
    </message>
    <message>
        <source>Flexible</source>
        <translation>流動的</translation>
    </message>
    <message>
        <source>Defensive Style</source>
        <translation>守備タイプ</translation>
    </message>
    <message>
        <source>High Press</source>
        <translation>ハイプレス</translation>
    </message>
    <message>
        <source>Deep Defence</source>
        <translation>リトリート</translation>
    </message>
    <message>
        <source>Containment Area</source>
        <translation>追い込みエリア</translation>
    </message>
    <message>
        <source>Pressuring</source>
        <translation>プレッシング</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>アグレッシブ</translation>
    </message>
    <message>
        <source>Conservative</source>
        <translation>セーフティ</translation>
    </message>
</context>
<context>
    <name>tarnix::ManagerResults</name>
    <message>
        <source>Add managers to your team first</source>
        <translation>先に監督をマイチームに追加してください</translation>
    </message>
</context>
<context>
    <name>tarnix::SearchManagerDatabase</name>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
</context>
<context>
    <name>tarnix::TacticSelector</name>
    <message>
        <source>Any</source>
        <translation>指定なし</translation>
    </message>
</context>
</TS>
