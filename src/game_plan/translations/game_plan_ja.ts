<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>GamePlanScreen</name>
    <message>
        <source>This device cannot draw the game plan&apos;s 3D view.</source>
        <translation>この端末ではゲームプランの3D表示を描画できません。</translation>
    </message>
    <message>
        <source>No game plan here</source>
        <translation>ゲームプランを表示できません</translation>
    </message>
    <message>
        <source>Game Plan</source>
        <translation>ゲームプラン</translation>
    </message>
    <message>
        <source>Names and lines</source>
        <translation>名前とライン</translation>
    </message>
    <message>
        <source>View from above</source>
        <translation>上から見る</translation>
    </message>
    <message>
        <source>View from the side</source>
        <translation>横から見る</translation>
    </message>
    <message>
        <source>From above</source>
        <translation>上から</translation>
    </message>
    <message>
        <source>From the side</source>
        <translation>横から</translation>
    </message>
    <message>
        <source>Your squad</source>
        <translation>あなたのスカッド</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>対戦相手</translation>
    </message>
    <message>
        <source>Choose a manager and your players on the squad screen, and they take the pitch here.</source>
        <translation>スカッド画面で監督と選手を選ぶと、ここでピッチに並びます。</translation>
    </message>
    <message>
        <source>Build your squad first</source>
        <translation>まずスカッドを作りましょう</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>ニュートラル</translation>
    </message>
    <message>
        <source>Defend</source>
        <translation>守備</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>攻撃</translation>
    </message>
</context>
<context>
    <name>OppositionButton</name>
    <message>
        <source>Choose an opponent</source>
        <translation>対戦相手を選ぶ</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>対戦相手</translation>
    </message>
    <message>
        <source>Hold a manager to choose him</source>
        <translation>監督を長押しして選択</translation>
    </message>
</context>
<context>
    <name>TacticsControls</name>
    <message>
        <source>Team mentality, defensive to attacking</source>
        <translation>チームメンタリティ（守備的〜攻撃的）</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>ニュートラル</translation>
    </message>
    <message>
        <source>Defend</source>
        <translation>守備</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>攻撃</translation>
    </message>
</context>
<context>
    <name>TacticsView</name>
    <message>
        <source>This device cannot draw the tactics view&apos;s 3D figures.</source>
        <translation>この端末では戦術ビューの3D選手を描画できません。</translation>
    </message>
    <message>
        <source>No tactics view here</source>
        <translation>戦術ビューを表示できません</translation>
    </message>
</context>
<context>
    <name>tarnix::GameplanManager</name>
    <message>
        <source>The game plan cannot be shown: its tactics data is damaged.</source>
        <translation>ゲームプランを表示できません：戦術データが壊れています。</translation>
    </message>
</context>
</TS>
