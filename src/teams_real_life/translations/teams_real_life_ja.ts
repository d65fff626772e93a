<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>EventIcon</name>
    <message>
        <source>Goal</source>
        <translation>ゴール</translation>
    </message>
    <message>
        <source>Yellow card</source>
        <translation>イエローカード</translation>
    </message>
    <message>
        <source>Second yellow card</source>
        <translation>2枚目のイエローカード</translation>
    </message>
    <message>
        <source>Red card</source>
        <translation>レッドカード</translation>
    </message>
    <message>
        <source>Substitution</source>
        <translation>選手交代</translation>
    </message>
    <message>
        <source>Goal cancelled by the video review</source>
        <translation>VAR判定でゴール取り消し</translation>
    </message>
    <message>
        <source>Penalty confirmed by the video review</source>
        <translation>VAR判定でPK確定</translation>
    </message>
    <message>
        <source>Other event</source>
        <translation>その他のイベント</translation>
    </message>
</context>
<context>
    <name>FixtureCell</name>
    <message>
        <source>No result</source>
        <translation>結果なし</translation>
    </message>
</context>
<context>
    <name>FixtureDetailScreen</name>
    <message>
        <source>Match</source>
        <translation>試合</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>スタッツ</translation>
    </message>
    <message>
        <source>Line-ups</source>
        <translation>スタメン</translation>
    </message>
    <message>
        <source>The statistics could not be loaded</source>
        <translation>スタッツを読み込めませんでした</translation>
    </message>
    <message>
        <source>The line-ups could not be loaded</source>
        <translation>スタメンを読み込めませんでした</translation>
    </message>
    <message>
        <source>The events could not be loaded</source>
        <translation>試合経過を読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>FixturesScreen</name>
    <message>
        <source>Real-life Football</source>
        <translation>リアルサッカー</translation>
    </message>
    <message>
        <source>The club plays no match in these weeks.</source>
        <translation>この期間にクラブの試合はありません。</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>試合なし</translation>
    </message>
    <message>
        <source>The matches could not be loaded</source>
        <translation>試合を読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>GlobeScreen</name>
    <message>
        <source>Leagues</source>
        <translation>リーグ</translation>
    </message>
    <message>
        <source>No clubs in this league</source>
        <translation>このリーグにはクラブがありません</translation>
    </message>
    <message>
        <source>Choose a league</source>
        <translation>リーグを選んでください</translation>
    </message>
    <message>
        <source>The list of leagues is damaged. Reinstalling the app brings it back.</source>
        <translation>リーグの一覧が壊れています。アプリを再インストールすると元に戻ります。</translation>
    </message>
    <message>
        <source>The leagues could not be read</source>
        <translation>リーグを読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>MatchEvents</name>
    <message>
        <source>No events yet</source>
        <translation>まだイベントはありません</translation>
    </message>
</context>
<context>
    <name>MatchLineups</name>
    <message>
        <source>The line-ups of this match are not known.</source>
        <translation>この試合のスタメンは不明です。</translation>
    </message>
    <message>
        <source>No line-ups</source>
        <translation>スタメンなし</translation>
    </message>
    <message>
        <source>Subs</source>
        <translation>控え</translation>
    </message>
</context>
<context>
    <name>MatchStatistics</name>
    <message>
        <source>No statistics for this match</source>
        <translation>この試合のスタッツはありません</translation>
    </message>
</context>
<context>
    <name>RequestFailed</name>
    <message>
        <source>Nothing to show yet</source>
        <translation>まだ表示できるものがありません</translation>
    </message>
    <message>
        <source>The football service could not be reached. Check the connection and try again.</source>
        <translation>サッカーのデータサービスに接続できませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>SeasonSpinner</name>
    <message>
        <source>Loading the season</source>
        <translation>シーズンを読み込み中</translation>
    </message>
</context>
<context>
    <name>SeasonStatsScreen</name>
    <message>
        <source>Player</source>
        <translation>選手</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>シーズン</translation>
    </message>
    <message>
        <source>The season could not be loaded</source>
        <translation>シーズン成績を読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>StandingsScreen</name>
    <message>
        <source>Team</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>P</source>
        <translation>試</translation>
    </message>
    <message>
        <source>W</source>
        <translation>勝</translation>
    </message>
    <message>
        <source>D</source>
        <translation>分</translation>
    </message>
    <message>
        <source>L</source>
        <translation>敗</translation>
    </message>
    <message>
        <source>GF</source>
        <translation>得</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>失</translation>
    </message>
    <message>
        <source>GD</source>
        <translation>差</translation>
    </message>
    <message>
        <source>Pts</source>
        <translation>勝点</translation>
    </message>
    <message>
        <source>League fixtures</source>
        <translation>リーグの試合日程</translation>
    </message>
    <message>
        <source>League Standings</source>
        <translation>リーグ順位表</translation>
    </message>
    <message>
        <source>The table could not be loaded</source>
        <translation>順位表を読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>TeamScreen</name>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>監督</translation>
    </message>
    <message>
        <source>Fixtures</source>
        <translation>試合日程</translation>
    </message>
    <message>
        <source>League Standings</source>
        <translation>リーグ順位表</translation>
    </message>
    <message>
        <source>Starting eleven</source>
        <translation>スタメン</translation>
    </message>
    <message>
        <source>No reserves</source>
        <translation>控え選手はいません</translation>
    </message>
    <message>
        <source>Reserves</source>
        <translation>控え選手</translation>
    </message>
    <message>
        <source>No icons</source>
        <translation>アイコン選手はいません</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>アイコン選手</translation>
    </message>
    <message>
        <source>No featured players</source>
        <translation>注目選手はいません</translation>
    </message>
    <message>
        <source>Featured players</source>
        <translation>注目選手</translation>
    </message>
</context>
<context>
    <name>Term</name>
    <message>
        <source>Fixtures</source>
        <translation>試合日程</translation>
    </message>
    <message>
        <source>League Standings</source>
        <translation>リーグ順位表</translation>
    </message>
    <message>
        <source>Kits</source>
        <translation>ユニフォーム</translation>
    </message>
    <message>
        <source>Shots on Goal</source>
        <translation>枠内シュート</translation>
    </message>
    <message>
        <source>Shots off Goal</source>
        <translation>枠外シュート</translation>
    </message>
    <message>
        <source>Total Shots</source>
        <translation>シュート数</translation>
    </message>
    <message>
        <source>Blocked Shots</source>
        <translation>ブロックされたシュート</translation>
    </message>
    <message>
        <source>Fouls</source>
        <translation>ファウル</translation>
    </message>
    <message>
        <source>Corner Kicks</source>
        <translation>コーナーキック</translation>
    </message>
    <message>
        <source>Offsides</source>
        <translation>オフサイド</translation>
    </message>
    <message>
        <source>Ball Possession</source>
        <translation>ボール支配率</translation>
    </message>
    <message>
        <source>Yellow Cards</source>
        <translation>イエローカード</translation>
    </message>
    <message>
        <source>Red Cards</source>
        <translation>レッドカード</translation>
    </message>
    <message>
        <source>Goalkeeper Saves</source>
        <translation>GKセーブ</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>試合</translation>
    </message>
    <message>
        <source>Appearances</source>
        <translation>出場</translation>
    </message>
    <message>
        <source>Lineups</source>
        <translation>先発</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>出場時間</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>ポジション</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>評価</translation>
    </message>
    <message>
        <source>Subs</source>
        <translation>交代</translation>
    </message>
    <message>
        <source>In</source>
        <translation>途中出場</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>途中交代</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>ベンチ</translation>
    </message>
    <message>
        <source>Shots</source>
        <translation>シュート</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>On Target</source>
        <translation>枠内</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>ゴール</translation>
    </message>
    <message>
        <source>Conceded</source>
        <translation>失点</translation>
    </message>
    <message>
        <source>Assists</source>
        <translation>アシスト</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>セーブ</translation>
    </message>
    <message>
        <source>Key Passes</source>
        <translation>キーパス</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>成功率</translation>
    </message>
    <message>
        <source>Tackles</source>
        <translation>タックル</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>ブロック</translation>
    </message>
    <message>
        <source>Interceptions</source>
        <translation>インターセプト</translation>
    </message>
    <message>
        <source>Duels</source>
        <translation>デュエル</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>勝利</translation>
    </message>
    <message>
        <source>Dribbles</source>
        <translation>ドリブル</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>試行</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>突破された</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>受けた</translation>
    </message>
    <message>
        <source>Committed</source>
        <translation>犯した</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>イエロー</translation>
    </message>
    <message>
        <source>Yellow + Red</source>
        <translation>イエロー + レッド</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>レッド</translation>
    </message>
    <message>
        <source>Penalty</source>
        <translation>PK</translation>
    </message>
    <message>
        <source>Scored</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>セーブ</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>シーズン</translation>
    </message>
    <message>
        <source>Player not found</source>
        <translation>選手が見つかりません</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>年齢</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>生年月日</translation>
    </message>
    <message>
        <source>Injured</source>
        <translation>負傷中</translation>
    </message>
    <message>
        <source>Not Found!</source>
        <translation>見つかりません！</translation>
    </message>
    <message>
        <source>Time To Be Defined</source>
        <translation>日時未定</translation>
    </message>
    <message>
        <source>Not Started</source>
        <translation>試合前</translation>
    </message>
    <message>
        <source>First Half</source>
        <translation>前半</translation>
    </message>
    <message>
        <source>Kick Off</source>
        <translation>キックオフ</translation>
    </message>
    <message>
        <source>Halftime</source>
        <translation>ハーフタイム</translation>
    </message>
    <message>
        <source>Second Half</source>
        <translation>後半</translation>
    </message>
    <message>
        <source>2nd Half Started</source>
        <translation>後半開始</translation>
    </message>
    <message>
        <source>Extra Time</source>
        <translation>延長戦</translation>
    </message>
    <message>
        <source>Break Time</source>
        <translation>休憩中</translation>
    </message>
    <message>
        <source>Penalty In Progress</source>
        <translation>PK戦中</translation>
    </message>
    <message>
        <source>Match Suspended</source>
        <translation>試合中断</translation>
    </message>
    <message>
        <source>Match Interrupted</source>
        <translation>一時中断</translation>
    </message>
    <message>
        <source>Match Finished</source>
        <translation>試合終了</translation>
    </message>
    <message>
        <source>Match Finished After Extra Time</source>
        <translation>試合終了（延長）</translation>
    </message>
    <message>
        <source>Match Finished After Penalty</source>
        <translation>試合終了（PK）</translation>
    </message>
    <message>
        <source>Match Postponed</source>
        <translation>延期</translation>
    </message>
    <message>
        <source>Match Cancelled</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Match Abandoned</source>
        <translation>打ち切り</translation>
    </message>
    <message>
        <source>Technical Loss</source>
        <translation>没収試合</translation>
    </message>
    <message>
        <source>WalkOver</source>
        <translation>不戦勝</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>試合中</translation>
    </message>
    <message>
        <source>Shots inside the box</source>
        <translation>ボックス内シュート</translation>
    </message>
    <message>
        <source>Shots outside the box</source>
        <translation>ボックス外シュート</translation>
    </message>
    <message>
        <source>Total Passes</source>
        <translation>パス数</translation>
    </message>
    <message>
        <source>Accurate Passes</source>
        <translation>成功パス</translation>
    </message>
    <message>
        <source>Expected Goals</source>
        <translation>ゴール期待値</translation>
    </message>
    <message>
        <source>Goals Prevented</source>
        <translation>防いだ失点</translation>
    </message>
</context>
<context>
    <name>tarnix::TeamFocusedScreen</name>
    <message>
        <source>Team not found</source>
        <translation>チームが見つかりません</translation>
    </message>
</context>
</TS>
