<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AgentsScreen</name>
    <message>
        <source>Special Agents</source>
        <translation>スペシャルエージェント</translation>
    </message>
    <message>
        <source>No agents found</source>
        <translation>エージェントが見つかりません</translation>
    </message>
</context>
<context>
    <name>CardDetails</name>
    <message>
        <source>Potential</source>
        <translation>ポテンシャル</translation>
    </message>
    <message>
        <source>GP %1</source>
        <translation>GP %1</translation>
    </message>
    <message>
        <source>Add player to shortlist</source>
        <translation>ショートリストに追加</translation>
    </message>
</context>
<context>
    <name>FeaturedCarousel</name>
    <message>
        <source>Featured</source>
        <translation>注目</translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation>%1人の選手</translation>
    </message>
</context>
<context>
    <name>GridFilterPanel</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>初期設定</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>ポジション</translation>
    </message>
    <message>
        <source>Main position</source>
        <translation>メインポジション</translation>
    </message>
    <message>
        <source>Other positions</source>
        <translation>その他のポジション</translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation>範囲</translation>
    </message>
</context>
<context>
    <name>GridScreen</name>
    <message>
        <source>Sort options</source>
        <translation>並べ替えオプション</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>詳細を表示</translation>
    </message>
    <message>
        <source>Show cards only</source>
        <translation>カードのみ表示</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>フィルター</translation>
    </message>
</context>
<context>
    <name>GroupScreen</name>
    <message>
        <source>Screenshot mode</source>
        <translation>スクリーンショットモード</translation>
    </message>
    <message>
        <source>About special cards</source>
        <translation>スペシャルカードについて</translation>
    </message>
    <message>
        <source>No players found</source>
        <translation>選手が見つかりません</translation>
    </message>
    <message>
        <source>A special card is a player&apos;s limited version, with abilities and a level cap of its own. The list beside its chart is the training that takes it to its potential.</source>
        <translation>スペシャルカードは、独自の能力値とレベル上限を持つ選手の限定バージョンです。チャートの横のリストは、ポテンシャルに到達するための育成配分です。</translation>
    </message>
</context>
<context>
    <name>HomeNotice</name>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
</context>
<context>
    <name>HomePlayers</name>
    <message>
        <source>New Players</source>
        <translation>新規選手</translation>
    </message>
    <message>
        <source>In Form</source>
        <translation>好調選手</translation>
    </message>
    <message>
        <source>More featured</source>
        <translation>その他の注目選手</translation>
    </message>
    <message>
        <source>In-form XI</source>
        <translation>好調イレブン</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>近日登場</translation>
    </message>
</context>
<context>
    <name>NewsSection</name>
    <message>
        <source>Latest News</source>
        <translation>最新ニュース</translation>
    </message>
</context>
<context>
    <name>NoContent</name>
    <message>
        <source>The players could not be downloaded yet. They appear here once an update has come through.</source>
        <translation>選手をまだダウンロードできていません。更新が届くと、ここに表示されます。</translation>
    </message>
    <message>
        <source>No content yet</source>
        <translation>まだコンテンツがありません</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>Term</name>
    <message>
        <source>No players found</source>
        <translation>選手が見つかりません</translation>
    </message>
    <message>
        <source>Add players to your team to view them here</source>
        <translation>マイチームに選手を追加するとここに表示されます</translation>
    </message>
    <message>
        <source>No Transfer Targets</source>
        <translation>獲得候補はいません</translation>
    </message>
    <message>
        <source>This list cannot be read</source>
        <translation>このリストを読み込めません</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>注目</translation>
    </message>
    <message>
        <source>Trending</source>
        <translation>トレンド</translation>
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
        <source>Standard</source>
        <translation>スタンダード</translation>
    </message>
    <message>
        <source>My Team</source>
        <translation>マイチーム</translation>
    </message>
    <message>
        <source>Transfer Targets</source>
        <translation>獲得候補</translation>
    </message>
    <message>
        <source>New Players</source>
        <translation>新規選手</translation>
    </message>
    <message>
        <source>In Form</source>
        <translation>好調選手</translation>
    </message>
    <message>
        <source>Players of the Season</source>
        <translation>シーズンの好調選手</translation>
    </message>
    <message>
        <source>Hidden Gems</source>
        <translation>掘り出し物</translation>
    </message>
    <message>
        <source>Right foot</source>
        <translation>右足</translation>
    </message>
    <message>
        <source>Left foot</source>
        <translation>左足</translation>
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
        <source>Age</source>
        <translation>年齢</translation>
    </message>
</context>
<context>
    <name>UpdateOverlay</name>
    <message>
        <source>The update failed</source>
        <translation>更新できませんでした</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>更新中</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>tarnix::AgentListAdapter</name>
    <message>
        <source>No agents found</source>
        <translation>エージェントが見つかりません</translation>
    </message>
</context>
<context>
    <name>tarnix::DatabaseDownloader</name>
    <message>
        <source>Contacting Server...</source>
        <translation>サーバーに接続中...</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>The server&apos;s answer cannot be read</source>
        <translation>サーバーの応答を読み取れません</translation>
    </message>
    <message>
        <source>Version Check...</source>
        <translation>バージョンを確認中...</translation>
    </message>
    <message>
        <source>Up To Date</source>
        <translation>最新の状態です</translation>
    </message>
    <message>
        <source>Database Missing</source>
        <translation>データベースがありません</translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>ダウンロード完了</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>tarnix::GridCategories</name>
    <message>
        <source>Players</source>
        <translation>選手</translation>
    </message>
    <message>
        <source>DATAPACK %1 CHANGES</source>
        <translation>データパック %1 の変更</translation>
    </message>
    <message>
        <source>DATAPACK %1</source>
        <translation>データパック %1</translation>
    </message>
</context>
<context>
    <name>tarnix::LiveUpdate</name>
    <message>
        <source>Download Complete</source>
        <translation>ダウンロード完了</translation>
    </message>
    <message>
        <source>Contacting Server...</source>
        <translation>サーバーに接続中...</translation>
    </message>
    <message>
        <source>The server&apos;s answer cannot be read</source>
        <translation>サーバーの応答を読み取れません</translation>
    </message>
    <message>
        <source>Version Check %1</source>
        <translation>バージョン確認 %1</translation>
    </message>
    <message>
        <source>Version Check...</source>
        <translation>バージョンを確認中...</translation>
    </message>
    <message>
        <source>Up To Date</source>
        <translation>最新の状態です</translation>
    </message>
    <message>
        <source>Loading Database</source>
        <translation>データベースを読み込み中</translation>
    </message>
    <message>
        <source>Database Missing</source>
        <translation>データベースがありません</translation>
    </message>
    <message>
        <source>Loading Database Failed</source>
        <translation>データベースを読み込めませんでした</translation>
    </message>
    <message>
        <source>Loading Last Database</source>
        <translation>前回のデータベースを読み込み中</translation>
    </message>
    <message>
        <source>Updating max levels</source>
        <translation>レベル上限を更新中</translation>
    </message>
    <message>
        <source>Populating Special Agents</source>
        <translation>スペシャルエージェントを準備中</translation>
    </message>
</context>
<context>
    <name>tarnix::UpdatePanel</name>
    <message>
        <source>Final Stage</source>
        <translation>最終段階</translation>
    </message>
    <message>
        <source>Writing Bytes</source>
        <translation>書き込み中</translation>
    </message>
    <message>
        <source>Downloading Live Update...</source>
        <translation>ライブアップデートをダウンロード中...</translation>
    </message>
    <message>
        <source>File Ready</source>
        <translation>ファイルの準備ができました</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>Database %1</source>
        <translation>データベース %1</translation>
    </message>
    <message>
        <source>Loading Database Failed</source>
        <translation>データベースを読み込めませんでした</translation>
    </message>
</context>
</TS>
