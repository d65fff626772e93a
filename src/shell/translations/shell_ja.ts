<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AnnouncementDialog</name>
    <message>
        <source>Open link</source>
        <translation>リンクを開く</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ControlTypeChoice</name>
    <message>
        <source>Console</source>
        <translation>コンソール</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>別タイプ</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>モバイル</translation>
    </message>
</context>
<context>
    <name>ControlTypeScreen</name>
    <message>
        <source>Control type</source>
        <translation>操作タイプ</translation>
    </message>
</context>
<context>
    <name>FirstStart</name>
    <message>
        <source>Every card, every rating, exactly. Choose your language to begin.</source>
        <translation>すべてのカードと能力値を正確に。まず言語を選んでください。</translation>
    </message>
    <message>
        <source>Welcome to Tarnix</source>
        <translation>Tarnixへようこそ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Contract costs follow the edition that you play.</source>
        <translation>契約コストはプレイするエディションに合わせて計算されます。</translation>
    </message>
    <message>
        <source>How do you play?</source>
        <translation>どの操作でプレイしますか？</translation>
    </message>
    <message>
        <source>Choose the platform only</source>
        <translation>プラットフォームだけ選ぶ</translation>
    </message>
    <message>
        <source>Where do you play?</source>
        <translation>どこでプレイしますか？</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>モバイル</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>コンソール</translation>
    </message>
    <message>
        <source>Ads keep Tarnix free. May they be chosen to suit you? You can change this in the settings.</source>
        <translation>Tarnixは広告により無料で提供されています。あなたに合った広告を表示してもよいですか？設定でいつでも変更できます。</translation>
    </message>
    <message>
        <source>Personalised ads</source>
        <translation>パーソナライズ広告</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>許可する</translation>
    </message>
    <message>
        <source>Don&apos;t allow</source>
        <translation>許可しない</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>あとで決める</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
</context>
<context>
    <name>LanguageScreen</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>NotificationPrompt</name>
    <message>
        <source>Hear at once when new cards and data packs arrive.</source>
        <translation>新しいカードやデータパックをすぐにお知らせします。</translation>
    </message>
    <message>
        <source>Stay up to date</source>
        <translation>最新情報を受け取る</translation>
    </message>
    <message>
        <source>Allow notifications</source>
        <translation>通知を許可する</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>今はしない</translation>
    </message>
</context>
<context>
    <name>ScalePanel</name>
    <message>
        <source>Interface scale</source>
        <translation>表示サイズ</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>標準</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Game and language</source>
        <translation>ゲームと言語</translation>
    </message>
    <message>
        <source>Contract costs of the mobile game</source>
        <translation>モバイル版の契約コストを使用</translation>
    </message>
    <message>
        <source>Mobile edition</source>
        <translation>モバイル版</translation>
    </message>
    <message>
        <source>Japanese names</source>
        <translation>名前を日本語で表示</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Floodlight</source>
        <translation>ナイター</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Coloured ability names</source>
        <translation>能力名を色分け</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Interface scale</source>
        <translation>表示サイズ</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>端末</translation>
    </message>
    <message>
        <source>Haptic feedback</source>
        <translation>振動</translation>
    </message>
    <message>
        <source>Auto-rotate</source>
        <translation>自動回転</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Measure the refresh rate</source>
        <translation>リフレッシュレートを測定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>このアプリについて</translation>
    </message>
    <message>
        <source>Personalised ads</source>
        <translation>パーソナライズ広告</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Players of earlier editions</source>
        <translation>過去エディションの選手</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>クレジット</translation>
    </message>
    <message>
        <source>Made with Qt, SQLite, SQLiteCpp, QuaZip, pugixml, JSON for Modern C++ and CLI11. Set in Inter and Noto Sans, with Material Icons.</source>
        <translation>Qt、SQLite、SQLiteCpp、QuaZip、pugixml、JSON for Modern C++、CLI11を使用しています。書体はInterとNoto Sans、アイコンはMaterial Iconsです。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ShopSection</name>
    <message>
        <source>Get the game</source>
        <translation>ゲームを購入</translation>
    </message>
    <message>
        <source>2021 edition</source>
        <translation>2021エディション</translation>
    </message>
    <message>
        <source>2020 edition</source>
        <translation>2020エディション</translation>
    </message>
    <message>
        <source>2020 Legend edition</source>
        <translation>2020レジェンドエディション</translation>
    </message>
</context>
<context>
    <name>Term</name>
    <message>
        <source>Add to My Team</source>
        <translation>マイチームに追加</translation>
    </message>
    <message>
        <source>Remove from My Team</source>
        <translation>マイチームから外す</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Add player to shortlist</source>
        <translation>ショートリストに追加</translation>
    </message>
    <message>
        <source>Remove from Transfer Targets</source>
        <translation>獲得候補から外す</translation>
    </message>
    <message>
        <source>Add to Transfer Targets</source>
        <translation>獲得候補に追加</translation>
    </message>
    <message>
        <source>Show previous version</source>
        <translation>以前のバージョンを表示</translation>
    </message>
    <message>
        <source>View Card</source>
        <translation>カードを見る</translation>
    </message>
    <message>
        <source>Add To Squad</source>
        <translation>スカッドに追加</translation>
    </message>
    <message>
        <source>Game Plan opposition manager</source>
        <translation>ゲームプランの相手監督にする</translation>
    </message>
    <message>
        <source>Edit..</source>
        <translation>編集..</translation>
    </message>
</context>
<context>
    <name>tarnix::BootSceneController</name>
    <message>
        <source>Loading... %1%</source>
        <translation>読み込み中... %1%</translation>
    </message>
</context>
<context>
    <name>tarnix::MainMenu</name>
    <message>
        <source>Database</source>
        <translation>データベース</translation>
    </message>
    <message>
        <source>My lists</source>
        <translation>マイリスト</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>注目</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>近日登場</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>ガイド</translation>
    </message>
</context>
<context>
    <name>tarnix::NotificationController</name>
    <message>
        <source>Results</source>
        <translation>件</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>該当なし</translation>
    </message>
    <message>
        <source>Coming Soon..</source>
        <translation>近日公開..</translation>
    </message>
</context>
<context>
    <name>tarnix::PlatformManager</name>
    <message>
        <source>FRAME RATE</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Recalculating refresh rate</source>
        <translation>リフレッシュレートを再計算中</translation>
    </message>
    <message>
        <source>Device frame rate = %1</source>
        <translation>端末のフレームレート = %1</translation>
    </message>
    <message>
        <source>App frame rate = %1</source>
        <translation>アプリのフレームレート = %1</translation>
    </message>
    <message>
        <source>Frame rate = %1
Device = %2</source>
        <translation>フレームレート = %1
端末 = %2</translation>
    </message>
</context>
</TS>
