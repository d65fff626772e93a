<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BannerPlaceholder</name>
    <message>
        <source>Placeholder ad: %1</source>
        <translation>広告のプレースホルダー: %1</translation>
    </message>
</context>
<context>
    <name>FullScreenAdPlaceholder</name>
    <message>
        <source>Placeholder ad: %1</source>
        <translation>広告のプレースホルダー: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>Term</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Control type</source>
        <translation>操作タイプ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Special Agents</source>
        <translation>スペシャルエージェント</translation>
    </message>
</context>
<context>
    <name>tarnix::FinderWiring</name>
    <message>
        <source>Rankings</source>
        <translation>ランキング</translation>
    </message>
    <message>
        <source>Hidden Gems</source>
        <translation>掘り出し物</translation>
    </message>
</context>
<context>
    <name>tarnix::GamePlanWiring</name>
    <message>
        <source>Game Plan</source>
        <translation>ゲームプラン</translation>
    </message>
</context>
<context>
    <name>tarnix::ManagersWiring</name>
    <message>
        <source>Managers</source>
        <translation>監督</translation>
    </message>
    <message>
        <source>My Managers</source>
        <translation>マイ監督</translation>
    </message>
    <message>
        <source>Manager Updates</source>
        <translation>監督の更新</translation>
    </message>
</context>
<context>
    <name>tarnix::PlayerScreensWiring</name>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
</context>
<context>
    <name>tarnix::SearchWiring</name>
    <message>
        <source>Players</source>
        <translation>選手</translation>
    </message>
</context>
<context>
    <name>tarnix::SquadWiring</name>
    <message>
        <source>Squad Builder</source>
        <translation>スカッド作成</translation>
    </message>
    <message>
        <source>My Squads</source>
        <translation>マイスカッド</translation>
    </message>
</context>
<context>
    <name>tarnix::TeamsWiring</name>
    <message>
        <source>Leagues</source>
        <translation>リーグ</translation>
    </message>
</context>
<context>
    <name>tarnix::UpdateWiring</name>
    <message>
        <source>Check for updates</source>
        <translation>更新を確認</translation>
    </message>
</context>
</TS>
