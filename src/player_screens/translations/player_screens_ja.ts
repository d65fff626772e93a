<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AbilityPanels</name>
    <message>
        <source>Attacking</source>
        <translation>攻撃</translation>
    </message>
    <message>
        <source>Defending</source>
        <translation>守備</translation>
    </message>
    <message>
        <source>Athleticism</source>
        <translation>身体能力</translation>
    </message>
    <message>
        <source>Goalkeeping</source>
        <translation>ゴールキーパー</translation>
    </message>
</context>
<context>
    <name>ComparisonScreen</name>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Team playstyle %1</source>
        <translation>チームスタイル %1</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>トレーニング</translation>
    </message>
    <message>
        <source>Tap an empty card, then press and hold a player and choose Compare.</source>
        <translation>空のカードをタップし、選手を長押しして「比較」を選んでください。</translation>
    </message>
    <message>
        <source>Nobody to compare yet</source>
        <translation>比較する選手がいません</translation>
    </message>
    <message>
        <source>Replace which player?</source>
        <translation>どちらの選手と入れ替えますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ConditionChoice</name>
    <message>
        <source>Condition</source>
        <translation>コンディション</translation>
    </message>
</context>
<context>
    <name>DetailPanels</name>
    <message>
        <source>Characteristics</source>
        <translation>特徴</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>スキル</translation>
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
        <source>Chances in the next match</source>
        <translation>次の試合の確率</translation>
    </message>
    <message>
        <source>Past weeks</source>
        <translation>過去の週</translation>
    </message>
    <message>
        <source>Data packs</source>
        <translation>データパック</translation>
    </message>
    <message>
        <source>Other versions</source>
        <translation>他のバージョン</translation>
    </message>
    <message>
        <source>Iconic moment</source>
        <translation>アイコニックモーメント</translation>
    </message>
    <message>
        <source>Add player to shortlist</source>
        <translation>ショートリストに追加</translation>
    </message>
    <message>
        <source>Open on the web</source>
        <translation>ウェブで開く</translation>
    </message>
    <message>
        <source>Add to squad</source>
        <translation>スカッドに追加</translation>
    </message>
    <message>
        <source>View Card</source>
        <translation>カードを見る</translation>
    </message>
    <message>
        <source>Kits</source>
        <translation>ユニフォーム</translation>
    </message>
</context>
<context>
    <name>IconicMomentScreen</name>
    <message>
        <source>Iconic moment</source>
        <translation>アイコニックモーメント</translation>
    </message>
    <message>
        <source>Check the connection and open it again.</source>
        <translation>接続を確認して、もう一度開いてください。</translation>
    </message>
    <message>
        <source>The picture did not load</source>
        <translation>画像を読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>MaxLevelButton</name>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>MAX LEVEL</source>
        <translation>最大レベル</translation>
    </message>
</context>
<context>
    <name>PlayerHeader</name>
    <message>
        <source>Contract</source>
        <translation>契約</translation>
    </message>
</context>
<context>
    <name>PlayerScreen</name>
    <message>
        <source>Favourite</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Team playstyle %1</source>
        <translation>チームスタイル %1</translation>
    </message>
    <message>
        <source>Cap 1/%1</source>
        <translation>上限 1/%1</translation>
    </message>
    <message>
        <source>Potential %1 · Cost %2</source>
        <translation>ポテンシャル %1 · コスト %2</translation>
    </message>
    <message>
        <source>Growth by level</source>
        <translation>レベル別の成長</translation>
    </message>
    <message>
        <source>Growth level</source>
        <translation>成長のレベル</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>シーズン</translation>
    </message>
</context>
<context>
    <name>SideCard</name>
    <message>
        <source>Choose a player</source>
        <translation>選手を選ぶ</translation>
    </message>
</context>
<context>
    <name>SideTraining</name>
    <message>
        <source>Max stats</source>
        <translation>最大能力値</translation>
    </message>
</context>
<context>
    <name>SkillList</name>
    <message>
        <source>No skills</source>
        <translation>スキルなし</translation>
    </message>
    <message>
        <source>Dribbling techniques</source>
        <translation>ドリブルテクニック</translation>
    </message>
    <message>
        <source>Shooting techniques</source>
        <translation>シュートテクニック</translation>
    </message>
</context>
<context>
    <name>TrainingGroups</name>
    <message>
        <source>Fewer</source>
        <translation>減らす</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>TrainingPanel</name>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Progression points</source>
        <translation>タレントポイント</translation>
    </message>
    <message>
        <source>Train for</source>
        <translation>育成ポジション</translation>
    </message>
    <message>
        <source>Boost</source>
        <translation>ブースト</translation>
    </message>
</context>
<context>
    <name>tarnix::CardNames</name>
    <message>
        <source>Weak Foot Usage</source>
        <translation>逆足頻度</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>コンディション安定度</translation>
    </message>
    <message>
        <source>Injury Resistance</source>
        <translation>ケガ耐性</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>シュート</translation>
    </message>
    <message>
        <source>Passing</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Dribbling</source>
        <translation>ドリブル</translation>
    </message>
    <message>
        <source>Dexterity</source>
        <translation>クイックネス</translation>
    </message>
    <message>
        <source>Lower Body Strength</source>
        <translation>脚力</translation>
    </message>
    <message>
        <source>Aerial Strength</source>
        <translation>エアバトル</translation>
    </message>
    <message>
        <source>Defending</source>
        <translation>守備</translation>
    </message>
    <message>
        <source>GK 1</source>
        <translation>GK 1</translation>
    </message>
    <message>
        <source>GK 2</source>
        <translation>GK 2</translation>
    </message>
    <message>
        <source>GK 3</source>
        <translation>GK 3</translation>
    </message>
    <message>
        <source>Dribble Through</source>
        <translation>ドリブル突破</translation>
    </message>
</context>
<context>
    <name>tarnix::CardProfile</name>
    <message>
        <source>%1cm %2kg Age %3</source>
        <translation>%1cm %2kg %3歳</translation>
    </message>
    <message>
        <source>Right foot</source>
        <translation>右足</translation>
    </message>
    <message>
        <source>Left foot</source>
        <translation>左足</translation>
    </message>
</context>
<context>
    <name>tarnix::FocusedPlayerScript</name>
    <message>
        <source>Latest Version</source>
        <translation>最新バージョン</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>eF%1 Data Pack %2</source>
        <translation>eF%1 データパック %2</translation>
    </message>
    <message>
        <source>DataPack %1</source>
        <translation>データパック %1</translation>
    </message>
    <message>
        <source>DATAPACK %1</source>
        <translation>データパック %1</translation>
    </message>
</context>
<context>
    <name>tarnix::IconicMomentImageViewer</name>
    <message>
        <source>Not Found</source>
        <translation>見つかりません</translation>
    </message>
</context>
<context>
    <name>tarnix::PlayerComparisonMain</name>
    <message>
        <source>eF%1 DataPack %2</source>
        <translation>eF%1 データパック %2</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>This card has no version in that data pack to compare with.</source>
        <translation>このカードには、比較できるそのデータパックのバージョンがありません。</translation>
    </message>
</context>
</TS>
