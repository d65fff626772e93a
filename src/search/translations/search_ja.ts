<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CardFilterMenus</name>
    <message>
        <source>Attributes</source>
        <translation>基本情報</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>スキル</translation>
    </message>
    <message>
        <source>Other positions</source>
        <translation>その他のポジション</translation>
    </message>
    <message>
        <source>Playing styles</source>
        <translation>プレースタイル</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>League</source>
        <translation>リーグ</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>国籍</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>カード</translation>
    </message>
</context>
<context>
    <name>FilterMenu</name>
    <message>
        <source>%1 selected</source>
        <translation>%1 件選択中</translation>
    </message>
</context>
<context>
    <name>FinderProgress</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>FinderScreen</name>
    <message>
        <source>Hidden Gems</source>
        <translation>掘り出し物</translation>
    </message>
    <message>
        <source>Finds the players who can reach your ability targets with their progression points.</source>
        <translation>タレントポイントで目標の能力値に届く選手を探します。</translation>
    </message>
    <message>
        <source>Ability targets</source>
        <translation>目標の能力値</translation>
    </message>
    <message>
        <source>Remaining points</source>
        <translation>残りのポイント</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>並び順</translation>
    </message>
    <message>
        <source>Main position</source>
        <translation>メインポジション</translation>
    </message>
    <message>
        <source>Stronger Foot</source>
        <translation>利き足</translation>
    </message>
    <message>
        <source>Team playstyle proficiency: %1</source>
        <translation>チームスタイル適性: %1</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
</context>
<context>
    <name>FormButtons</name>
    <message>
        <source>Defaults</source>
        <translation>初期設定</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
</context>
<context>
    <name>HomeSearch</name>
    <message>
        <source>Search by name</source>
        <translation>名前で検索</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>カード</translation>
    </message>
</context>
<context>
    <name>MaxStatsSwitch</name>
    <message>
        <source>Max stats</source>
        <translation>最大能力値</translation>
    </message>
</context>
<context>
    <name>MyTeamPanel</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Sort options</source>
        <translation>並べ替えオプション</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Lowest condition</source>
        <translation>最低コンディション</translation>
    </message>
</context>
<context>
    <name>MyTeamPositions</name>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
</context>
<context>
    <name>RangeRows</name>
    <message>
        <source>%1, at least</source>
        <translation>%1の下限</translation>
    </message>
    <message>
        <source>%1, at most</source>
        <translation>%1の上限</translation>
    </message>
</context>
<context>
    <name>RankingsScreen</name>
    <message>
        <source>Rankings</source>
        <translation>ランキング</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>並び順</translation>
    </message>
    <message>
        <source>Choose an overall band and a position.</source>
        <translation>総合値の範囲とポジションを選んでください。</translation>
    </message>
    <message>
        <source>The search failed</source>
        <translation>検索に失敗しました</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>該当なし</translation>
    </message>
    <message>
        <source>The best of each position</source>
        <translation>ポジション別のベスト選手</translation>
    </message>
</context>
<context>
    <name>ResultRow</name>
    <message>
        <source>LVL %1</source>
        <translation>Lv %1</translation>
    </message>
</context>
<context>
    <name>ResultTable</name>
    <message>
        <source>Overall Rating</source>
        <translation>総合値</translation>
    </message>
    <message>
        <source>Potential</source>
        <translation>ポテンシャル</translation>
    </message>
    <message>
        <source>%1 Results</source>
        <translation>%1件</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>該当なし</translation>
    </message>
    <message>
        <source>The search failed</source>
        <translation>検索に失敗しました</translation>
    </message>
</context>
<context>
    <name>SearchForm</name>
    <message>
        <source>Search by name</source>
        <translation>名前で検索</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Legends</source>
        <translation>レジェンド</translation>
    </message>
    <message>
        <source>Iconic moments</source>
        <translation>アイコニックモーメント</translation>
    </message>
    <message>
        <source>Epic cards</source>
        <translation>エピックカード</translation>
    </message>
    <message>
        <source>Latest data pack</source>
        <translation>最新のデータパック</translation>
    </message>
    <message>
        <source>Earlier data pack</source>
        <translation>以前のデータパック</translation>
    </message>
    <message>
        <source>Main position</source>
        <translation>メインポジション</translation>
    </message>
    <message>
        <source>Abilities</source>
        <translation>能力値</translation>
    </message>
    <message>
        <source>Team playstyles</source>
        <translation>チームスタイル</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>コンディション</translation>
    </message>
    <message>
        <source>Stronger Foot</source>
        <translation>利き足</translation>
    </message>
    <message>
        <source>Only among</source>
        <translation>対象を絞る</translation>
    </message>
    <message>
        <source>My Team</source>
        <translation>マイチーム</translation>
    </message>
    <message>
        <source>Transfer targets</source>
        <translation>獲得候補</translation>
    </message>
</context>
<context>
    <name>SearchScreen</name>
    <message>
        <source>Players</source>
        <translation>選手</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>新しい検索</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>昇順</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>降順</translation>
    </message>
    <message>
        <source>Highlight the best</source>
        <translation>最高値を強調</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>ShortListButton</name>
    <message>
        <source>Shortlist</source>
        <translation>ショートリスト</translation>
    </message>
</context>
<context>
    <name>ShortListPanel</name>
    <message>
        <source>Shortlist</source>
        <translation>ショートリスト</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Press and hold a player to add them here.</source>
        <translation>選手を長押しするとここに追加できます。</translation>
    </message>
    <message>
        <source>No players yet</source>
        <translation>まだ選手がいません</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
</context>
<context>
    <name>ShortListRow</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>SimpleTransferTargetQuery</name>
    <message>
        <source>Added to Transfer Targets</source>
        <translation>獲得候補に追加しました</translation>
    </message>
    <message>
        <source>Removed from Transfer Targets</source>
        <translation>獲得候補から削除しました</translation>
    </message>
</context>
<context>
    <name>StatsLevel</name>
    <message>
        <source>Lvl 1</source>
        <translation>Lv 1</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
</context>
<context>
    <name>Term</name>
    <message>
        <source>Weak Foot Usage</source>
        <translation>逆足頻度</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>コンディションの波</translation>
    </message>
    <message>
        <source>Injury Resistance</source>
        <translation>ケガ耐性</translation>
    </message>
    <message>
        <source>Stronger Foot</source>
        <translation>利き足</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>年齢</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>身長</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>体重</translation>
    </message>
    <message>
        <source>Market Value</source>
        <translation>市場価値</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>総合値</translation>
    </message>
    <message>
        <source>Max Overall</source>
        <translation>最大総合値</translation>
    </message>
    <message>
        <source>Level Cap</source>
        <translation>レベル上限</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>コスト</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>コンディション</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>非公開</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>スタンダード</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>注目</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>レジェンド</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Epic</source>
        <translation>エピック</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Big Time</source>
        <translation>ビッグタイム</translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation>ショータイム</translation>
    </message>
    <message>
        <source>Support Range</source>
        <translation>サポート距離</translation>
    </message>
    <message>
        <source>Defensive Line</source>
        <translation>ディフェンスライン</translation>
    </message>
    <message>
        <source>Compactness</source>
        <translation>コンパクトネス</translation>
    </message>
</context>
<context>
    <name>tarnix::CardFilters</name>
    <message>
        <source>Any</source>
        <translation>指定なし</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
</context>
<context>
    <name>tarnix::HiddenGemFinder</name>
    <message>
        <source>The search failed</source>
        <translation>検索に失敗しました</translation>
    </message>
</context>
<context>
    <name>tarnix::HiddenGemFinderUI</name>
    <message>
        <source>Any</source>
        <translation>指定なし</translation>
    </message>
    <message>
        <source>Keep unspent</source>
        <translation>割り振らない</translation>
    </message>
    <message>
        <source>Main position</source>
        <translation>メインポジション</translation>
    </message>
</context>
<context>
    <name>tarnix::PlayerSearch</name>
    <message>
        <source>The search failed</source>
        <translation>検索に失敗しました</translation>
    </message>
</context>
<context>
    <name>tarnix::SearchPlayerDatabaseScript</name>
    <message>
        <source>Any</source>
        <translation>指定なし</translation>
    </message>
    <message>
        <source>%1 or better</source>
        <translation>%1以上</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>選手</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>Nation</source>
        <translation>国</translation>
    </message>
</context>
<context>
    <name>tarnix::ShortListController</name>
    <message>
        <source>Shorltlist limit reached</source>
        <translation>ショートリストの上限に達しました</translation>
    </message>
</context>
<context>
    <name>tarnix::SimpleMyClubQuery</name>
    <message>
        <source>added to My Team</source>
        <translation>をマイチームに追加しました</translation>
    </message>
    <message>
        <source>Player removed from My Team</source>
        <translation>選手をマイチームから削除しました</translation>
    </message>
    <message>
        <source>removed from My Team</source>
        <translation>をマイチームから削除しました</translation>
    </message>
</context>
</TS>
