<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
</context>
<context>
    <name>tarnix::TeamFocusedScreen</name>
    <message>
        <source>Team not found</source>
        <translation>チームが見つかりません</translation>
    </message>
</context>
</TS>
