<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AutoBuildWindow</name>
    <message>
        <source>Build automatically</source>
        <translation>自動編成</translation>
    </message>
    <message>
        <source>Overall %1 to %2</source>
        <translation>総合値 %1〜%2</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>ブラック</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>ゴールド</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>シルバー</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>ブロンズ</translation>
    </message>
    <message>
        <source>White</source>
        <translation>ホワイト</translation>
    </message>
    <message>
        <source>Build in this range</source>
        <translation>この範囲で編成</translation>
    </message>
    <message>
        <source>Team strength %1 · overall %2</source>
        <translation>チーム力 %1・総合値 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n stars</source>
        <translation>
            <numerusform>星%n個</numerusform>
        </translation>
    </message>
    <message>
        <source>Build for this strength</source>
        <translation>このチーム力で編成</translation>
    </message>
    <message>
        <source>Lowest condition</source>
        <translation>最低コンディション</translation>
    </message>
    <message>
        <source>Budget in GP per game</source>
        <translation>1試合あたりの予算（GP）</translation>
    </message>
    <message>
        <source>Fill the bench too</source>
        <translation>控えも埋める</translation>
    </message>
    <message>
        <source>From My Team</source>
        <translation>マイチームから</translation>
    </message>
</context>
<context>
    <name>SquadFigures</name>
    <message>
        <source>Select Manager...</source>
        <translation>監督を選択...</translation>
    </message>
    <message>
        <source>Team playstyle value</source>
        <translation>チームプレースタイル値</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>チーム力</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>コスト</translation>
    </message>
    <message>
        <source>Card value</source>
        <translation>カード価値</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>契約</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>経験値</translation>
    </message>
    <message>
        <source>Playstyle value</source>
        <translation>スタイル値</translation>
    </message>
</context>
<context>
    <name>SquadList</name>
    <message>
        <source>Saved squads</source>
        <translation>保存したスカッド</translation>
    </message>
    <message>
        <source>New squad</source>
        <translation>新しいスカッド</translation>
    </message>
    <message>
        <source>The saved squads cannot be read.</source>
        <translation>保存したスカッドを読み込めません。</translation>
    </message>
    <message>
        <source>Save the squad to find it here.</source>
        <translation>スカッドを保存するとここに表示されます。</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>利用できません</translation>
    </message>
    <message>
        <source>No saved squads</source>
        <translation>保存したスカッドはありません</translation>
    </message>
    <message>
        <source>Squad name</source>
        <translation>スカッド名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込む</translation>
    </message>
</context>
<context>
    <name>SquadScreen</name>
    <message>
        <source>Build automatically</source>
        <translation>自動編成</translation>
    </message>
    <message>
        <source>Saved squads</source>
        <translation>保存したスカッド</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Tap a slot to swap</source>
        <translation>入れ替える枠をタップ</translation>
    </message>
    <message>
        <source>Tap a slot to place the player</source>
        <translation>選手を置く枠をタップ</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Back to the squad pitch</source>
        <translation>スカッドのピッチに戻る</translation>
    </message>
    <message>
        <source>Tactics view</source>
        <translation>戦術ビュー</translation>
    </message>
    <message>
        <source>Tap a player, then another, to swap them</source>
        <translation>選手を2人続けてタップすると入れ替わります</translation>
    </message>
</context>
<context>
    <name>Stars</name>
    <message numerus="yes">
        <source>%n stars</source>
        <translation>
            <numerusform>星%n個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Term</name>
    <message>
        <source>View Player Stats</source>
        <translation>選手の能力を見る</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>外す</translation>
    </message>
    <message>
        <source>Add Player</source>
        <translation>選手を追加</translation>
    </message>
    <message>
        <source>GAME PLAN</source>
        <translation>ゲームプラン</translation>
    </message>
</context>
<context>
    <name>tarnix::AutoSquadBuilder</name>
    <message>
        <source>Select Manager...</source>
        <translation>監督を選択...</translation>
    </message>
    <message>
        <source>Budget must be a whole number</source>
        <translation>予算は整数で入力してください</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>該当なし</translation>
    </message>
</context>
<context>
    <name>tarnix::SquadBuilder</name>
    <message>
        <source>SQUAD BUILDER</source>
        <translation>スカッド作成</translation>
    </message>
    <message>
        <source>Manager&apos;s playstyles count at full proficiency (99)</source>
        <translation>監督のチームスタイル習熟度は最大（99）で計算</translation>
    </message>
    <message>
        <source>Manager&apos;s playstyles count at his own proficiency, as saved</source>
        <translation>監督のチームスタイル習熟度は保存された本人の値で計算</translation>
    </message>
    <message>
        <source>Card overall %1</source>
        <translation>カード総合値 %1</translation>
    </message>
    <message>
        <source>Card overall %1, rated %2 as %3</source>
        <translation>カード総合値 %1、%3として %2</translation>
    </message>
</context>
<context>
    <name>tarnix::SquadSaverLoader</name>
    <message>
        <source>Squad Saved</source>
        <translation>スカッドを保存しました</translation>
    </message>
    <message>
        <source>The squad could not be saved</source>
        <translation>スカッドを保存できませんでした</translation>
    </message>
    <message>
        <source>The squad could not be deleted</source>
        <translation>スカッドを削除できませんでした</translation>
    </message>
</context>
</TS>
