<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Term</name>
    <message>
        <source>Offensive Awareness</source>
        <translation>攻撃センス</translation>
    </message>
    <message>
        <source>Ball Control</source>
        <translation>ボールコントロール</translation>
    </message>
    <message>
        <source>Dribbling</source>
        <translation>ドリブル</translation>
    </message>
    <message>
        <source>Tight Possession</source>
        <translation>ボールキープ</translation>
    </message>
    <message>
        <source>Low Pass</source>
        <translation>グラウンダーパス</translation>
    </message>
    <message>
        <source>Lofted Pass</source>
        <translation>浮き球パス</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>決定力</translation>
    </message>
    <message>
        <source>Place Kicking</source>
        <translation>プレースキック</translation>
    </message>
    <message>
        <source>Curl</source>
        <translation>カーブ</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>ヘディング</translation>
    </message>
    <message>
        <source>Defensive Awareness</source>
        <translation>守備センス</translation>
    </message>
    <message>
        <source>Defensive Engagement</source>
        <translation>守備意識</translation>
    </message>
    <message>
        <source>Ball Winning</source>
        <translation>ボール奪取</translation>
    </message>
    <message>
        <source>Aggression</source>
        <translation>積極性</translation>
    </message>
    <message>
        <source>Kicking Power</source>
        <translation>キック力</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>スピード</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>加速力</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Physical Contact</source>
        <translation>フィジカル</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>ジャンプ</translation>
    </message>
    <message>
        <source>GK Awareness</source>
        <translation>GKセンス</translation>
    </message>
    <message>
        <source>GK Catching</source>
        <translation>キャッチング</translation>
    </message>
    <message>
        <source>GK Clearing</source>
        <translation>クリアリング</translation>
    </message>
    <message>
        <source>GK Reflexes</source>
        <translation>反射神経</translation>
    </message>
    <message>
        <source>GK Reach</source>
        <translation>リーチ</translation>
    </message>
    <message>
        <source>Stamina</source>
        <translation>スタミナ</translation>
    </message>
    <message>
        <source>Weak Foot Accuracy</source>
        <translation>逆足の精度</translation>
    </message>
    <message>
        <source>AFGHANISTAN</source>
        <translation>アフガニスタン</translation>
    </message>
    <message>
        <source>BAHRAIN</source>
        <translation>バーレーン</translation>
    </message>
    <message>
        <source>BANGLADESH</source>
        <translation>バングラデシュ</translation>
    </message>
    <message>
        <source>BHUTAN</source>
        <translation>ブータン</translation>
    </message>
    <message>
        <source>BRUNEI DARUSSALAM</source>
        <translation>ブルネイ</translation>
    </message>
    <message>
        <source>CAMBODIA</source>
        <translation>カンボジア</translation>
    </message>
    <message>
        <source>CHINA</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>HONG KONG</source>
        <translation>香港</translation>
    </message>
    <message>
        <source>INDIA</source>
        <translation>インド</translation>
    </message>
    <message>
        <source>INDONESIA</source>
        <translation>インドネシア</translation>
    </message>
    <message>
        <source>IRAN</source>
        <translation>イラン</translation>
    </message>
    <message>
        <source>IRAQ</source>
        <translation>イラク</translation>
    </message>
    <message>
        <source>JAPAN</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>JORDAN</source>
        <translation>ヨルダン</translation>
    </message>
    <message>
        <source>KOREA DPR</source>
        <translation>北朝鮮</translation>
    </message>
    <message>
        <source>REPUBLIC OF KOREA</source>
        <translation>韓国</translation>
    </message>
    <message>
        <source>KUWAIT</source>
        <translation>クウェート</translation>
    </message>
    <message>
        <source>LAOS</source>
        <translation>ラオス</translation>
    </message>
    <message>
        <source>LEBANON</source>
        <translation>レバノン</translation>
    </message>
    <message>
        <source>MACAU</source>
        <translation>マカオ</translation>
    </message>
    <message>
        <source>MALAYSIA</source>
        <translation>マレーシア</translation>
    </message>
    <message>
        <source>MALDIVES</source>
        <translation>モルディブ</translation>
    </message>
    <message>
        <source>MONGOLIA</source>
        <translation>モンゴル</translation>
    </message>
    <message>
        <source>MYANMAR</source>
        <translation>ミャンマー</translation>
    </message>
    <message>
        <source>NEPAL</source>
        <translation>ネパール</translation>
    </message>
    <message>
        <source>OMAN</source>
        <translation>オマーン</translation>
    </message>
    <message>
        <source>PAKISTAN</source>
        <translation>パキスタン</translation>
    </message>
    <message>
        <source>PALESTINE</source>
        <translation>パレスチナ</translation>
    </message>
    <message>
        <source>PHILIPPINES</source>
        <translation>フィリピン</translation>
    </message>
    <message>
        <source>QATAR</source>
        <translation>カタール</translation>
    </message>
    <message>
        <source>SAUDI ARABIA</source>
        <translation>サウジアラビア</translation>
    </message>
    <message>
        <source>SINGAPORE</source>
        <translation>シンガポール</translation>
    </message>
    <message>
        <source>SRI LANKA</source>
        <translation>スリランカ</translation>
    </message>
    <message>
        <source>SYRIA</source>
        <translation>シリア</translation>
    </message>
    <message>
        <source>THAILAND</source>
        <translation>タイ</translation>
    </message>
    <message>
        <source>UNITED ARAB EMIRATES</source>
        <translation>アラブ首長国連邦</translation>
    </message>
    <message>
        <source>VIETNAM</source>
        <translation>ベトナム</translation>
    </message>
    <message>
        <source>YEMEN</source>
        <translation>イエメン</translation>
    </message>
    <message>
        <source>KYRGYZSTAN</source>
        <translation>キルギス</translation>
    </message>
    <message>
        <source>TAJIKISTAN</source>
        <translation>タジキスタン</translation>
    </message>
    <message>
        <source>TURKMENISTAN</source>
        <translation>トルクメニスタン</translation>
    </message>
    <message>
        <source>TIMOR - LESTE</source>
        <translation>東ティモール</translation>
    </message>
    <message>
        <source>ALGERIA</source>
        <translation>アルジェリア</translation>
    </message>
    <message>
        <source>ANGOLA</source>
        <translation>アンゴラ</translation>
    </message>
    <message>
        <source>BENIN</source>
        <translation>ベナン</translation>
    </message>
    <message>
        <source>BOTSWANA</source>
        <translation>ボツワナ</translation>
    </message>
    <message>
        <source>BURKINA FASO</source>
        <translation>ブルキナファソ</translation>
    </message>
    <message>
        <source>BURUNDI</source>
        <translation>ブルンジ</translation>
    </message>
    <message>
        <source>CAMEROON</source>
        <translation>カメルーン</translation>
    </message>
    <message>
        <source>CAPE VERDE</source>
        <translation>カーボベルデ</translation>
    </message>
    <message>
        <source>CENTRAL AFRICAN REP.</source>
        <translation>中央アフリカ</translation>
    </message>
    <message>
        <source>CHAD</source>
        <translation>チャド</translation>
    </message>
    <message>
        <source>COMOROS</source>
        <translation>コモロ</translation>
    </message>
    <message>
        <source>CONGO DR</source>
        <translation>コンゴ民主共和国</translation>
    </message>
    <message>
        <source>COTE D&apos;IVOIRE</source>
        <translation>コートジボワール</translation>
    </message>
    <message>
        <source>DJIBOUTI</source>
        <translation>ジブチ</translation>
    </message>
    <message>
        <source>EGYPT</source>
        <translation>エジプト</translation>
    </message>
    <message>
        <source>EQUATORIAL GUINEA</source>
        <translation>赤道ギニア</translation>
    </message>
    <message>
        <source>ERITREA</source>
        <translation>エリトリア</translation>
    </message>
    <message>
        <source>ETHIOPIA</source>
        <translation>エチオピア</translation>
    </message>
    <message>
        <source>GABON</source>
        <translation>ガボン</translation>
    </message>
    <message>
        <source>GAMBIA</source>
        <translation>ガンビア</translation>
    </message>
    <message>
        <source>GHANA</source>
        <translation>ガーナ</translation>
    </message>
    <message>
        <source>GUINEA</source>
        <translation>ギニア</translation>
    </message>
    <message>
        <source>GUINEA - BISSAU</source>
        <translation>ギニアビサウ</translation>
    </message>
    <message>
        <source>KENYA</source>
        <translation>ケニア</translation>
    </message>
    <message>
        <source>LESOTHO</source>
        <translation>レソト</translation>
    </message>
    <message>
        <source>LIBERIA</source>
        <translation>リベリア</translation>
    </message>
    <message>
        <source>LIBYA</source>
        <translation>リビア</translation>
    </message>
    <message>
        <source>MADAGASCAR</source>
        <translation>マダガスカル</translation>
    </message>
    <message>
        <source>MALAWI</source>
        <translation>マラウイ</translation>
    </message>
    <message>
        <source>MALI</source>
        <translation>マリ</translation>
    </message>
    <message>
        <source>MAURITANIA</source>
        <translation>モーリタニア</translation>
    </message>
    <message>
        <source>MAURITIUS</source>
        <translation>モーリシャス</translation>
    </message>
    <message>
        <source>MOROCCO</source>
        <translation>モロッコ</translation>
    </message>
    <message>
        <source>MOZAMBIQUE</source>
        <translation>モザンビーク</translation>
    </message>
    <message>
        <source>NAMIBIA</source>
        <translation>ナミビア</translation>
    </message>
    <message>
        <source>NIGER</source>
        <translation>ニジェール</translation>
    </message>
    <message>
        <source>NIGERIA</source>
        <translation>ナイジェリア</translation>
    </message>
    <message>
        <source>RWANDA</source>
        <translation>ルワンダ</translation>
    </message>
    <message>
        <source>SAO TOME AND PRINCIPE</source>
        <translation>サントメ・プリンシペ</translation>
    </message>
    <message>
        <source>SENEGAL</source>
        <translation>セネガル</translation>
    </message>
    <message>
        <source>SEYCHELLES</source>
        <translation>セーシェル</translation>
    </message>
    <message>
        <source>SIERRA LEONE</source>
        <translation>シエラレオネ</translation>
    </message>
    <message>
        <source>SOMALIA</source>
        <translation>ソマリア</translation>
    </message>
    <message>
        <source>SOUTH AFRICA</source>
        <translation>南アフリカ</translation>
    </message>
    <message>
        <source>SUDAN</source>
        <translation>スーダン</translation>
    </message>
    <message>
        <source>ESWATINI</source>
        <translation>エスワティニ</translation>
    </message>
    <message>
        <source>TANZANIA</source>
        <translation>タンザニア</translation>
    </message>
    <message>
        <source>TOGO</source>
        <translation>トーゴ</translation>
    </message>
    <message>
        <source>TUNISIA</source>
        <translation>チュニジア</translation>
    </message>
    <message>
        <source>UGANDA</source>
        <translation>ウガンダ</translation>
    </message>
    <message>
        <source>ZAMBIA</source>
        <translation>ザンビア</translation>
    </message>
    <message>
        <source>ZIMBABWE</source>
        <translation>ジンバブエ</translation>
    </message>
    <message>
        <source>CONGO</source>
        <translation>コンゴ共和国</translation>
    </message>
    <message>
        <source>ANGUILLA</source>
        <translation>アンギラ</translation>
    </message>
    <message>
        <source>ANTIGUA AND BARBUDA</source>
        <translation>アンティグア・バーブーダ</translation>
    </message>
    <message>
        <source>ARUBA</source>
        <translation>アルバ</translation>
    </message>
    <message>
        <source>BAHAMAS</source>
        <translation>バハマ</translation>
    </message>
    <message>
        <source>BARBADOS</source>
        <translation>バルバドス</translation>
    </message>
    <message>
        <source>BELIZE</source>
        <translation>ベリーズ</translation>
    </message>
    <message>
        <source>BERMUDA</source>
        <translation>バミューダ</translation>
    </message>
    <message>
        <source>CANADA</source>
        <translation>カナダ</translation>
    </message>
    <message>
        <source>CAYMAN ISLANDS</source>
        <translation>ケイマン諸島</translation>
    </message>
    <message>
        <source>COSTA RICA</source>
        <translation>コスタリカ</translation>
    </message>
    <message>
        <source>CUBA</source>
        <translation>キューバ</translation>
    </message>
    <message>
        <source>DOMINICA</source>
        <translation>ドミニカ国</translation>
    </message>
    <message>
        <source>DOMINICAN REPUBLIC</source>
        <translation>ドミニカ共和国</translation>
    </message>
    <message>
        <source>EL SALVADOR</source>
        <translation>エルサルバドル</translation>
    </message>
    <message>
        <source>GRENADA</source>
        <translation>グレナダ</translation>
    </message>
    <message>
        <source>GUATEMALA</source>
        <translation>グアテマラ</translation>
    </message>
    <message>
        <source>HAITI</source>
        <translation>ハイチ</translation>
    </message>
    <message>
        <source>HONDURAS</source>
        <translation>ホンジュラス</translation>
    </message>
    <message>
        <source>JAMAICA</source>
        <translation>ジャマイカ</translation>
    </message>
    <message>
        <source>MEXICO</source>
        <translation>メキシコ</translation>
    </message>
    <message>
        <source>MONTSERRAT</source>
        <translation>モントセラト</translation>
    </message>
    <message>
        <source>NICARAGUA</source>
        <translation>ニカラグア</translation>
    </message>
    <message>
        <source>PANAMA</source>
        <translation>パナマ</translation>
    </message>
    <message>
        <source>PUERTO RICO</source>
        <translation>プエルトリコ</translation>
    </message>
    <message>
        <source>SAINT KITTS AND NEVIS</source>
        <translation>セントクリストファー・ネーヴィス</translation>
    </message>
    <message>
        <source>SAINT LUCIA</source>
        <translation>セントルシア</translation>
    </message>
    <message>
        <source>ST VINCENT &amp;GRENADINES</source>
        <translation>セントビンセント・グレナディーン</translation>
    </message>
    <message>
        <source>TRINIDAD AND TOBAGO</source>
        <translation>トリニダード・トバゴ</translation>
    </message>
    <message>
        <source>TURKS AND CAICOS IS.</source>
        <translation>タークス・カイコス諸島</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>アメリカ</translation>
    </message>
    <message>
        <source>BRITISH VIRGIN ISLANDS</source>
        <translation>英領ヴァージン諸島</translation>
    </message>
    <message>
        <source>US VIRGIN ISLANDS</source>
        <translation>米領ヴァージン諸島</translation>
    </message>
    <message>
        <source>SURINAME</source>
        <translation>スリナム</translation>
    </message>
    <message>
        <source>CURACAO</source>
        <translation>キュラソー</translation>
    </message>
    <message>
        <source>ARGENTINA</source>
        <translation>アルゼンチン</translation>
    </message>
    <message>
        <source>BOLIVIA</source>
        <translation>ボリビア</translation>
    </message>
    <message>
        <source>BRAZIL</source>
        <translation>ブラジル</translation>
    </message>
    <message>
        <source>CHILE</source>
        <translation>チリ</translation>
    </message>
    <message>
        <source>COLOMBIA</source>
        <translation>コロンビア</translation>
    </message>
    <message>
        <source>ECUADOR</source>
        <translation>エクアドル</translation>
    </message>
    <message>
        <source>PARAGUAY</source>
        <translation>パラグアイ</translation>
    </message>
    <message>
        <source>PERU</source>
        <translation>ペルー</translation>
    </message>
    <message>
        <source>URUGUAY</source>
        <translation>ウルグアイ</translation>
    </message>
    <message>
        <source>VENEZUELA</source>
        <translation>ベネズエラ</translation>
    </message>
    <message>
        <source>GUYANA</source>
        <translation>ガイアナ</translation>
    </message>
    <message>
        <source>AMERICAN SAMOA</source>
        <translation>米領サモア</translation>
    </message>
    <message>
        <source>AUSTRALIA</source>
        <translation>オーストラリア</translation>
    </message>
    <message>
        <source>COOK ISLANDS</source>
        <translation>クック諸島</translation>
    </message>
    <message>
        <source>FIJI</source>
        <translation>フィジー</translation>
    </message>
    <message>
        <source>NEW CALEDONIA</source>
        <translation>ニューカレドニア</translation>
    </message>
    <message>
        <source>NEW ZEALAND</source>
        <translation>ニュージーランド</translation>
    </message>
    <message>
        <source>PAPUA NEW GUINEA</source>
        <translation>パプアニューギニア</translation>
    </message>
    <message>
        <source>SAMOA</source>
        <translation>サモア</translation>
    </message>
    <message>
        <source>SOLOMON ISLANDS</source>
        <translation>ソロモン諸島</translation>
    </message>
    <message>
        <source>TAHITI</source>
        <translation>タヒチ</translation>
    </message>
    <message>
        <source>TONGA</source>
        <translation>トンガ</translation>
    </message>
    <message>
        <source>VANUATU</source>
        <translation>バヌアツ</translation>
    </message>
    <message>
        <source>GUAM</source>
        <translation>グアム</translation>
    </message>
    <message>
        <source>PALAU</source>
        <translation>パラオ</translation>
    </message>
    <message>
        <source>ISRAEL</source>
        <translation>イスラエル</translation>
    </message>
    <message>
        <source>TURKEY</source>
        <translation>トルコ</translation>
    </message>
    <message>
        <source>ALBANIA</source>
        <translation>アルバニア</translation>
    </message>
    <message>
        <source>ANDORRA</source>
        <translation>アンドラ</translation>
    </message>
    <message>
        <source>ARMENIA</source>
        <translation>アルメニア</translation>
    </message>
    <message>
        <source>AUSTRIA</source>
        <translation>オーストリア</translation>
    </message>
    <message>
        <source>AZERBAIJAN</source>
        <translation>アゼルバイジャン</translation>
    </message>
    <message>
        <source>BELARUS</source>
        <translation>ベラルーシ</translation>
    </message>
    <message>
        <source>BELGIUM</source>
        <translation>ベルギー</translation>
    </message>
    <message>
        <source>BOSNIA AND HERZEGOVINA</source>
        <translation>ボスニア・ヘルツェゴビナ</translation>
    </message>
    <message>
        <source>BULGARIA</source>
        <translation>ブルガリア</translation>
    </message>
    <message>
        <source>CROATIA</source>
        <translation>クロアチア</translation>
    </message>
    <message>
        <source>CYPRUS</source>
        <translation>キプロス</translation>
    </message>
    <message>
        <source>CZECH REPUBLIC</source>
        <translation>チェコ</translation>
    </message>
    <message>
        <source>DENMARK</source>
        <translation>デンマーク</translation>
    </message>
    <message>
        <source>ENGLAND</source>
        <translation>イングランド</translation>
    </message>
    <message>
        <source>ESTONIA</source>
        <translation>エストニア</translation>
    </message>
    <message>
        <source>FAROE ISLANDS</source>
        <translation>フェロー諸島</translation>
    </message>
    <message>
        <source>FINLAND</source>
        <translation>フィンランド</translation>
    </message>
    <message>
        <source>FRANCE</source>
        <translation>フランス</translation>
    </message>
    <message>
        <source>GEORGIA</source>
        <translation>ジョージア</translation>
    </message>
    <message>
        <source>GERMANY</source>
        <translation>ドイツ</translation>
    </message>
    <message>
        <source>GREECE</source>
        <translation>ギリシャ</translation>
    </message>
    <message>
        <source>HUNGARY</source>
        <translation>ハンガリー</translation>
    </message>
    <message>
        <source>ICELAND</source>
        <translation>アイスランド</translation>
    </message>
    <message>
        <source>IRELAND</source>
        <translation>アイルランド</translation>
    </message>
    <message>
        <source>ITALY</source>
        <translation>イタリア</translation>
    </message>
    <message>
        <source>KAZAKHSTAN</source>
        <translation>カザフスタン</translation>
    </message>
    <message>
        <source>LATVIA</source>
        <translation>ラトビア</translation>
    </message>
    <message>
        <source>LIECHTENSTEIN</source>
        <translation>リヒテンシュタイン</translation>
    </message>
    <message>
        <source>LITHUANIA</source>
        <translation>リトアニア</translation>
    </message>
    <message>
        <source>LUXEMBOURG</source>
        <translation>ルクセンブルク</translation>
    </message>
    <message>
        <source>NORTH MACEDONIA</source>
        <translation>北マケドニア</translation>
    </message>
    <message>
        <source>MALTA</source>
        <translation>マルタ</translation>
    </message>
    <message>
        <source>MOLDOVA</source>
        <translation>モルドバ</translation>
    </message>
    <message>
        <source>NETHERLANDS</source>
        <translation>オランダ</translation>
    </message>
    <message>
        <source>NORTHERN IRELAND</source>
        <translation>北アイルランド</translation>
    </message>
    <message>
        <source>NORWAY</source>
        <translation>ノルウェー</translation>
    </message>
    <message>
        <source>POLAND</source>
        <translation>ポーランド</translation>
    </message>
    <message>
        <source>PORTUGAL</source>
        <translation>ポルトガル</translation>
    </message>
    <message>
        <source>ROMANIA</source>
        <translation>ルーマニア</translation>
    </message>
    <message>
        <source>RUSSIA</source>
        <translation>ロシア</translation>
    </message>
    <message>
        <source>SAN MARINO</source>
        <translation>サンマリノ</translation>
    </message>
    <message>
        <source>SCOTLAND</source>
        <translation>スコットランド</translation>
    </message>
    <message>
        <source>SLOVAKIA</source>
        <translation>スロバキア</translation>
    </message>
    <message>
        <source>SLOVENIA</source>
        <translation>スロベニア</translation>
    </message>
    <message>
        <source>SPAIN</source>
        <translation>スペイン</translation>
    </message>
    <message>
        <source>SWEDEN</source>
        <translation>スウェーデン</translation>
    </message>
    <message>
        <source>SWITZERLAND</source>
        <translation>スイス</translation>
    </message>
    <message>
        <source>UKRAINE</source>
        <translation>ウクライナ</translation>
    </message>
    <message>
        <source>UZBEKISTAN</source>
        <translation>ウズベキスタン</translation>
    </message>
    <message>
        <source>WALES</source>
        <translation>ウェールズ</translation>
    </message>
    <message>
        <source>GIBRALTAR</source>
        <translation>ジブラルタル</translation>
    </message>
    <message>
        <source>MONACO</source>
        <translation>モナコ</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>CHINESE TAIPEI</source>
        <translation>チャイニーズタイペイ</translation>
    </message>
    <message>
        <source>SERBIA</source>
        <translation>セルビア</translation>
    </message>
    <message>
        <source>MONTENEGRO</source>
        <translation>モンテネグロ</translation>
    </message>
    <message>
        <source>KOSOVO</source>
        <translation>コソボ</translation>
    </message>
    <message>
        <source>SOUTH SUDAN</source>
        <translation>南スーダン</translation>
    </message>
    <message>
        <source>Goal Poacher</source>
        <translation>ゴールハンター</translation>
    </message>
    <message>
        <source>Dummy Runner</source>
        <translation>おとり役</translation>
    </message>
    <message>
        <source>Fox In The Box</source>
        <translation>ボックスの点取り屋</translation>
    </message>
    <message>
        <source>Prolific Winger</source>
        <translation>得点力のあるウイング</translation>
    </message>
    <message>
        <source>Classic No. 10</source>
        <translation>古典的な10番</translation>
    </message>
    <message>
        <source>Hole Player</source>
        <translation>2列目の飛び出し</translation>
    </message>
    <message>
        <source>Box To Box</source>
        <translation>ボックス・トゥ・ボックス</translation>
    </message>
    <message>
        <source>Anchor Man</source>
        <translation>アンカー</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>つぶし屋</translation>
    </message>
    <message>
        <source>Extra Frontman</source>
        <translation>攻撃参加型DF</translation>
    </message>
    <message>
        <source>Offensive Wingback</source>
        <translation>攻撃的サイドバック</translation>
    </message>
    <message>
        <source>Defensive Full-back</source>
        <translation>守備的サイドバック</translation>
    </message>
    <message>
        <source>Deep-Lying Forward</source>
        <translation>下がり目のフォワード</translation>
    </message>
    <message>
        <source>Creative Playmaker</source>
        <translation>創造的な司令塔</translation>
    </message>
    <message>
        <source>Build Up</source>
        <translation>ビルドアップ</translation>
    </message>
    <message>
        <source>Offensive Goalkeeper</source>
        <translation>攻撃的GK</translation>
    </message>
    <message>
        <source>Defensive Goalkeeper</source>
        <translation>守備的GK</translation>
    </message>
    <message>
        <source>Roaming Flank</source>
        <translation>中に入るウイング</translation>
    </message>
    <message>
        <source>Cross Specialist</source>
        <translation>クロスの名手</translation>
    </message>
    <message>
        <source>Orchestrator</source>
        <translation>中盤の指揮者</translation>
    </message>
    <message>
        <source>Full-back Finisher</source>
        <translation>得点を狙うサイドバック</translation>
    </message>
    <message>
        <source>Target Man</source>
        <translation>ターゲットマン</translation>
    </message>
    <message>
        <source>GK</source>
        <translation>GK</translation>
    </message>
    <message>
        <source>CB</source>
        <translation>CB</translation>
    </message>
    <message>
        <source>LB</source>
        <translation>LSB</translation>
    </message>
    <message>
        <source>RB</source>
        <translation>RSB</translation>
    </message>
    <message>
        <source>DMF</source>
        <translation>DMF</translation>
    </message>
    <message>
        <source>CMF</source>
        <translation>CMF</translation>
    </message>
    <message>
        <source>LMF</source>
        <translation>LMF</translation>
    </message>
    <message>
        <source>RMF</source>
        <translation>RMF</translation>
    </message>
    <message>
        <source>AMF</source>
        <translation>OMF</translation>
    </message>
    <message>
        <source>LWF</source>
        <translation>LWG</translation>
    </message>
    <message>
        <source>RWF</source>
        <translation>RWG</translation>
    </message>
    <message>
        <source>SS</source>
        <translation>ST</translation>
    </message>
    <message>
        <source>CF</source>
        <translation>CF</translation>
    </message>
    <message>
        <source>Possession Game</source>
        <translation>ポゼッション</translation>
    </message>
    <message>
        <source>Long Ball Counter</source>
        <translation>ロングカウンター</translation>
    </message>
    <message>
        <source>Quick Counter</source>
        <translation>ショートカウンター</translation>
    </message>
    <message>
        <source>Long Ball</source>
        <translation>ロングボール</translation>
    </message>
    <message>
        <source>Out Wide</source>
        <translation>サイド攻撃</translation>
    </message>
    <message>
        <source>Early Cross</source>
        <translation>アーリークロス</translation>
    </message>
    <message>
        <source>Speeding Bullet</source>
        <translation>スピードスター</translation>
    </message>
    <message>
        <source>Incisive Run</source>
        <translation>カットイン</translation>
    </message>
    <message>
        <source>Long Ranger</source>
        <translation>ロングレンジャー</translation>
    </message>
    <message>
        <source>Trickster</source>
        <translation>トリックスター</translation>
    </message>
    <message>
        <source>Mazing Run</source>
        <translation>縫うようなドリブル</translation>
    </message>
    <message>
        <source>Long Ball Expert</source>
        <translation>ロングパスの名手</translation>
    </message>
    <message>
        <source>Pinpoint Crossing</source>
        <translation>ピンポイントクロス</translation>
    </message>
    <message>
        <source>Sombrero</source>
        <translation>シャペウ</translation>
    </message>
    <message>
        <source>Scotch Move</source>
        <translation>軸裏タッチ</translation>
    </message>
    <message>
        <source>GK Long Throw</source>
        <translation>GKロングスロー</translation>
    </message>
    <message>
        <source>Long Throw</source>
        <translation>ロングスロー</translation>
    </message>
    <message>
        <source>Scissors Feint</source>
        <translation>シザーズ</translation>
    </message>
    <message>
        <source>Track Back</source>
        <translation>プレスバック</translation>
    </message>
    <message>
        <source>Super-sub</source>
        <translation>スーパーサブ</translation>
    </message>
    <message>
        <source>Rabona</source>
        <translation>ラボーナ</translation>
    </message>
    <message>
        <source>Acrobatic Finishing</source>
        <translation>アクロバティックシュート</translation>
    </message>
    <message>
        <source>Knuckle Shot</source>
        <translation>無回転シュート</translation>
    </message>
    <message>
        <source>First-time Shot</source>
        <translation>ワンタッチシュート</translation>
    </message>
    <message>
        <source>One-touch Pass</source>
        <translation>ワンタッチパス</translation>
    </message>
    <message>
        <source>Heel Trick</source>
        <translation>ヒールトリック</translation>
    </message>
    <message>
        <source>Man Marking</source>
        <translation>マンマーク</translation>
    </message>
    <message>
        <source>Marseille Turn</source>
        <translation>マルセイユターン</translation>
    </message>
    <message>
        <source>Heading Specialist</source>
        <translation>ヘディングの名手</translation>
    </message>
    <message>
        <source>Outside Curler</source>
        <translation>アウトサイドカーブ</translation>
    </message>
    <message>
        <source>Captaincy</source>
        <translation>キャプテンシー</translation>
    </message>
    <message>
        <source>Gamesmanship</source>
        <translation>駆け引き</translation>
    </message>
    <message>
        <source>GK Low Punt</source>
        <translation>低弾道パントキック</translation>
    </message>
    <message>
        <source>Low Lofted Pass</source>
        <translation>低弾道の浮き球</translation>
    </message>
    <message>
        <source>Fighting Spirit</source>
        <translation>闘争心</translation>
    </message>
    <message>
        <source>Flip Flap</source>
        <translation>エラシコ</translation>
    </message>
    <message>
        <source>Weighted Pass</source>
        <translation>バックスピンパス</translation>
    </message>
    <message>
        <source>Acrobatic Clear</source>
        <translation>アクロバティッククリア</translation>
    </message>
    <message>
        <source>Cut Behind &amp; Turn</source>
        <translation>軸裏ターン</translation>
    </message>
    <message>
        <source>Long Range Drive</source>
        <translation>ミドルのカーブ</translation>
    </message>
    <message>
        <source>Cross Over Turn</source>
        <translation>チョップターン</translation>
    </message>
    <message>
        <source>Chip Shot Control</source>
        <translation>チップシュート</translation>
    </message>
    <message>
        <source>Double Touch</source>
        <translation>ダブルタッチ</translation>
    </message>
    <message>
        <source>Step On Skill Control</source>
        <translation>足裏コントロール</translation>
    </message>
    <message>
        <source>Dipping Shot</source>
        <translation>ドロップシュート</translation>
    </message>
    <message>
        <source>GK High Punt</source>
        <translation>高弾道パントキック</translation>
    </message>
    <message>
        <source>Rising Shots</source>
        <translation>ライジングシュート</translation>
    </message>
    <message>
        <source>Penalty Specialist</source>
        <translation>PKキッカー</translation>
    </message>
    <message>
        <source>GK Penalty Saver</source>
        <translation>PKストッパー</translation>
    </message>
    <message>
        <source>Interception</source>
        <translation>インターセプト</translation>
    </message>
    <message>
        <source>No Look Pass</source>
        <translation>ノールックパス</translation>
    </message>
    <message>
        <source>Long Range Shooting</source>
        <translation>ミドルシュート</translation>
    </message>
    <message>
        <source>Through Passing</source>
        <translation>スルーパス</translation>
    </message>
    <message>
        <source>Aerial Superiority</source>
        <translation>空中戦</translation>
    </message>
    <message>
        <source>Blocker</source>
        <translation>ブロッカー</translation>
    </message>
    <message>
        <source>Sliding Tackle</source>
        <translation>スライディングタックル</translation>
    </message>
    <message>
        <source>Quick step-over</source>
        <translation>クイックシザース</translation>
    </message>
    <message>
        <source>Sharp double touch</source>
        <translation>シャープダブルタッチ</translation>
    </message>
    <message>
        <source>Side shift</source>
        <translation>サイドシフト</translation>
    </message>
    <message>
        <source>Reverse flip</source>
        <translation>逆エラシコ</translation>
    </message>
    <message>
        <source>Roulette</source>
        <translation>ルーレット</translation>
    </message>
    <message>
        <source>Rainbow flick</source>
        <translation>ヒールリフト</translation>
    </message>
    <message>
        <source>Chop and go</source>
        <translation>チョップ&amp;ゴー</translation>
    </message>
    <message>
        <source>Drag-back turn</source>
        <translation>引き技ターン</translation>
    </message>
    <message>
        <source>Inside bounce</source>
        <translation>インサイドバウンス</translation>
    </message>
    <message>
        <source>Sole roll</source>
        <translation>足裏ロール</translation>
    </message>
    <message>
        <source>Controlled chip</source>
        <translation>コントロールループ</translation>
    </message>
    <message>
        <source>Knuckle free kick</source>
        <translation>無回転フリーキック</translation>
    </message>
    <message>
        <source>Dipping strike</source>
        <translation>ドロップシュート</translation>
    </message>
    <message>
        <source>Rising strike</source>
        <translation>ライジングシュート</translation>
    </message>
    <message>
        <source>Curler from range</source>
        <translation>ロングカーブシュート</translation>
    </message>
    <message>
        <source>Outside-foot shot</source>
        <translation>アウトサイドシュート</translation>
    </message>
    <message>
        <source>Overhead volley</source>
        <translation>オーバーヘッドボレー</translation>
    </message>
    <message>
        <source>Back-heel finish</source>
        <translation>ヒールシュート</translation>
    </message>
    <message>
        <source>Rabona shot</source>
        <translation>ラボーナシュート</translation>
    </message>
    <message>
        <source>Veteran</source>
        <translation>ベテラン</translation>
    </message>
    <message>
        <source>Young Players</source>
        <translation>若手選手</translation>
    </message>
    <message>
        <source>Star Players</source>
        <translation>スター選手</translation>
    </message>
    <message>
        <source>FW Players</source>
        <translation>FW選手</translation>
    </message>
    <message>
        <source>MF Players</source>
        <translation>MF選手</translation>
    </message>
    <message>
        <source>DF Players</source>
        <translation>DF選手</translation>
    </message>
</context>
</TS>
